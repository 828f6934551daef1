% =====================================================================
% COORDENAÇÃO
%
% Dois SNs, dois SADJs ou dois SVs ligados por uma conjunção formam um
% sintagma do mesmo tipo, com a conjunção (conj) entre eles. Cada tipo
% de sintagma define a sua forma simples (sn_simples, sadj_simples,
% sv_simples); aqui estão sn//3, sadj//3 e sv//3, que os outros usam.
%
%   sn(SN1, conj(e), SN2)    sadj(SADJ1, conj(e), SADJ2)    sv(SV1, conj(e), SV2)
%
%   "eu e você"          -> sn,[sn,[pro,[eu]] conj,[e] sn,[pro,[você]]]
%   "ele chegou e dormiu" -> sv,[sv,[v,[chegou]] conj,[e] sv,[v,[dormiu]]]
% =====================================================================

% ---------------------------------------------------------------------
% SNs coordenados: o SN é plural; a pessoa é a menor das duas ("eu e
% você" pede "nós"); o gênero é masculino se um dos dois o for.
%
%   "o menino e a menina brincam"
%       -> sn,[sn,[det,[o] n,[menino]] conj,[e] sn,[det,[a] n,[menina]]]
%   "eu gosto de arroz e feijão"
%       -> sp,[p,[de] sn,[sn,[n,[arroz]] conj,[e] sn,[n,[feijão]]]]
% ---------------------------------------------------------------------

sn_lido(SN, Concordancia, Funcao) -->
    nome_de_tempo_adiante(Funcao),
    sn_um(Primeiro, Concordancia1, Funcao),
    sn_coordenado(Primeiro, Concordancia1, Funcao, SN, Concordancia).
% A coordenação correlativa ("não só ... mas também", "nem ... nem", "ou
% ... ou", "tanto ... quanto"), as duas partes da conjunção com os seus
% termos; o verbo vai ao plural ou concorda com o termo mais perto ("não
% só o governo mas também a oposição votou").
%
%   "nem ele nem ela saíram"
%       -> sn,[conj,[nem] sn,[pro,[ele]] conj,[nem] sn,[pro,[ela]]]
sn_lido(sn(conj(Primeira), SN1, conj(Segunda), SN2), c(Genero, Numero, Pessoa), Funcao) -->
    { Funcao \== adjunto },
    correlativa(Primeira, Segunda, Numero),
    sn_um(SN1, c(Genero1, _, Pessoa1), Funcao),
    correlativa_segunda(Segunda),
    sn_um(SN2, c(Genero2, Numero2, Pessoa2), Funcao),
    { genero_coordenado(Genero1, Genero2, Genero),
      (   Numero == pl
      ->  true
      ;   Numero = Numero2
      ;   Numero = pl
      ),
      Pessoa is min(Pessoa1, Pessoa2) }.

% correlativa(Primeira, Segunda, Numero): as palavras da primeira parte
% (lidas aqui), as da segunda e o número do verbo ("ou ... ou" deixa-o
% com o termo mais perto, os outros também no plural).
correlativa(Primeira, Segunda, Numero) -->
    [Palavra1],
    (   { Palavra1 == não },
        [Palavra2],
        { memberchk(Palavra2, [só, somente, apenas]),
          atomic_list_concat([não, Palavra2], ' ', Primeira),
          member(Segunda, ['mas também', 'como também', como]),
          Numero = _ }
    ;   { memberchk(Palavra1-Segunda, [nem-nem, ou-ou, tanto-quanto, tanto-como]),
          Primeira = Palavra1,
          (   Palavra1 == ou
          ->  Numero = sg
          ;   Numero = _
          ) }
    ).

correlativa_segunda(Segunda) -->
    { atomic_list_concat(Palavras, ' ', Segunda) },
    palavras_da_correlativa(Palavras),
    \+ tambem_depois(Segunda).

% "como" seguido de "também" é "como também", uma conjunção só ("não só
% cantou como também dançou" tem uma análise).
tambem_depois(como) -->
    [também].

palavras_da_correlativa([]) -->
    [].
palavras_da_correlativa([Palavra|Palavras]) -->
    [Palavra],
    palavras_da_correlativa(Palavras).

% Um SN sem coordenação: com nome (sn_simples), sem ele (sn_sem_nome,
% "a minha"; relativa_sem_nome, "o que eu disse", "quem chegou"), e
% talvez com o segundo termo de uma comparação depois de "mais", "menos"
% ou "tanto" ("mais dinheiro do que ele"). Um advérbio de foco antes dele
% é a sua primeira filha ("só maria", "até o professor"); depois de um
% verbo, "até" é a preposição ("foi até o fim", "viu até o fim"), e um
% SN adjunto de tempo não o leva.
sn_um(SN, Concordancia, Funcao) -->
    sn_sem_foco(SN, Concordancia, Funcao).
sn_um(SN, Concordancia, Funcao) -->
    { Funcao \== adjunto },
    adverbio_de_foco(Foco),
    { \+ ( memberchk(Funcao, [objeto, predicativo]), adverbio_sozinho(Foco, até) ) },
    sn_sem_foco(SN0, Concordancia, Funcao),
    { SN0 =.. [sn|Filhas],
      SN =.. [sn, Foco|Filhas] }.

sn_um(SN, Concordancia, Funcao) -->
    relativa_sem_nome(SN, Concordancia, Funcao).

sn_sem_foco(SN, Concordancia, Funcao) -->
    sn_simples(SN0, Concordancia, Funcao),
    comparacao_nominal(SN0, SN).
sn_sem_foco(SN, Concordancia, Funcao) -->
    sn_sem_nome(SN, Concordancia, Funcao).

sn_coordenado(SN, Concordancia, _, SN, Concordancia) -->
    [].
sn_coordenado(Primeiro, c(Genero1, Numero1, Pessoa1), Funcao, SN, c(Genero, Numero, Pessoa)) -->
    { Funcao \== adjunto },
    conjuncao(Conjuncao, [e, ou]),
    sn_um(Segundo, c(Genero2, Numero2, Pessoa2), Funcao),
    { genero_coordenado(Genero1, Genero2, Genero),
      Pessoa is min(Pessoa1, Pessoa2) },
    adjetivo_dos_coordenados(Funcao, Genero, c(Genero2, Numero2), Comum),
    { numero_coordenado(Funcao, Primeiro, Numero1, Segundo, Numero2, Comum, Numero),
      SN =.. [sn, Primeiro, conj(Conjuncao), Segundo|Comum] }.

% "e não", "mas não": o segundo SN é negado, e o SN tem os traços do
% primeiro ("o pai e não a mãe chegou"). O segundo não abre com uma
% forma finita de verbo, nem com o, a, os, as antes de uma, que seriam a
% oração negada ("quer paz e não guerreia", "e não o livro" com o verbo
% livrar).
%
%   "ele tem ideias e não um programa"
%       -> sn,[sn,[n,[ideias]] conj,[e não] sn,[det,[um] n,[programa]]]
sn_coordenado(Primeiro, Concordancia, Funcao,
              sn(Primeiro, conj(Conjuncao, não), Segundo), Concordancia) -->
    { Funcao \== adjunto },
    [Conjuncao, não],
    { memberchk(Conjuncao, [e, mas]) },
    \+ forma_finita_seguinte,
    sn_um(Segundo, _, Funcao).

% "assim como" entre dois SNs do sujeito: o verbo concorda com o
% primeiro ou vai ao plural ("o ministro assim como o presidente negou a
% crise" -> sn,[sn,[...] conj,[assim como] sn,[...]]). Depois do verbo,
% "assim" e "como" têm as suas outras leituras.
sn_coordenado(Primeiro, c(Genero1, Numero1, Pessoa1), sujeito,
              sn(Primeiro, conj(assim, como), Segundo), c(Genero, Numero, Pessoa)) -->
    [assim, como],
    sn_um(Segundo, c(Genero2, _, Pessoa2), sujeito),
    { (   Numero = Numero1, Genero = Genero1, Pessoa = Pessoa1
      ;   Numero1 \== pl,
          Numero = pl,
          genero_coordenado(Genero1, Genero2, Genero),
          Pessoa is min(Pessoa1, Pessoa2)
      ) }.
% "e também" antes do segundo SN é uma conjunção só, como "mas também"
% na correlativa ("os alunos e também os professores" -> sn,[sn,[...]
% conj,[e também] sn,[...]]); "e até" no objeto e no predicativo, onde
% "até" sozinho seria a preposição ("foi até o fim"), é o foco do
% segundo SN, como no sujeito ("criticou o técnico e até os jogadores"
% -> sn,[sn,[...] conj,[e] sn,[sadv,[adv,[até]] det,[os] n,[jogadores]]]),
% salvo antes de um SN de tempo ("e até o fim do ano").
sn_coordenado(Primeiro, c(Genero1, _, Pessoa1), Funcao,
              sn(Primeiro, conj(e, também), Segundo), c(Genero, pl, Pessoa)) -->
    { Funcao \== adjunto },
    [e, também],
    sn_um(Segundo, c(Genero2, _, Pessoa2), Funcao),
    { genero_coordenado(Genero1, Genero2, Genero),
      Pessoa is min(Pessoa1, Pessoa2) }.
sn_coordenado(Primeiro, c(Genero1, _, Pessoa1), Funcao,
              sn(Primeiro, conj(e), Segundo), c(Genero, pl, Pessoa)) -->
    { memberchk(Funcao, [objeto, predicativo]) },
    [e],
    \+ \+ [até],
    adverbio_de_foco(Foco),
    { adverbio_sozinho(Foco, até) },
    sn_sem_foco(Segundo0, c(Genero2, _, Pessoa2), Funcao),
    { \+ ( sub_term(n(Nome), Segundo0), atom(Nome),
            palavra(Nome, Lema, n, _), nome_de_tempo(Lema) ),
      Segundo0 =.. [sn|Filhas],
      Segundo =.. [sn, Foco|Filhas],
      genero_coordenado(Genero1, Genero2, Genero),
      Pessoa is min(Pessoa1, Pessoa2) }.

% Uma lista de três ou mais SNs, sem vírgulas (a consulta não as traz),
% com a conjunção antes do último: "pão leite e ovos". Os SNs ficam lado
% a lado, filhos do SN da lista. Numa lista de nomes sem determinante, um
% adjetivo depois de um deles que também pode ser nome é o SN seguinte
% ("escolas hospitais e estradas"), não o adjetivo do anterior.
%
%   "ela comprou pão leite e ovos"
%       -> sn,[sn,[n,[pão]] sn,[n,[leite]] conj,[e] sn,[n,[ovos]]]
sn_coordenado(Primeiro, c(Genero1, _, Pessoa1), Funcao, SN, c(Genero, pl, Pessoa)) -->
    { Funcao \== adjunto,
      \+ adjetivo_que_seria_nome(Primeiro) },
    alguma_adiante([e, ou]),        % sem conjunção adiante, não há lista
    { abertura_do_membro(Primeiro, Abertura) },
    membros_da_lista(Funcao, Abertura, Meio, c(Genero1, _, Pessoa1),
                     c(Genero2, _, Pessoa2)),
    conjuncao(Conjuncao, [e, ou]),
    sn_um(Ultimo, c(Genero3, Numero3, Pessoa3), Funcao),
    { genero_coordenado(Genero2, Genero3, Genero),
      Pessoa is min(Pessoa2, Pessoa3) },
    adjetivo_dos_coordenados(Funcao, Genero, c(Genero3, Numero3), Comum),
    { append([[Primeiro|Meio], [conj(Conjuncao), Ultimo], Comum], Filhas),
      SN =.. [sn|Filhas] }.

% Um SADJ depois dos SNs coordenados que concorda com todos, no plural
% (no masculino, se um deles o é), e não com o último sozinho: é de
% todos, o último filho do SN coordenado ("animais e plantas destinados
% ao consumo", "o pai e a mãe preocupados"). Um adjetivo que também
% concorda com o último ("animais e plantas destinadas", "os pais e os
% filhos preocupados") é dele, como em qualquer SN. No sujeito, os SPs
% seguem-no, como seguem o particípio do nome.
%
%   "animais e plantas destinados ao consumo"
%       -> sn,[sn,[n,[animais]] conj,[e] sn,[n,[plantas]] sadj,[adj,[destinados]] sp,[p,[a] ...]]
adjetivo_dos_coordenados(_, _, _, []) -->
    [].
adjetivo_dos_coordenados(Funcao, Genero, c(GeneroUltimo, NumeroUltimo), [SADJ|SPs]) -->
    { Funcao \== adjunto },
    sadj(SADJ, GeneroAdjetivo, NumeroAdjetivo),
    { NumeroAdjetivo == pl,
      GeneroAdjetivo-NumeroAdjetivo = Genero-pl,
      \+ GeneroAdjetivo-NumeroAdjetivo = GeneroUltimo-NumeroUltimo },
    sps_do_sujeito(Funcao, SPs).

membros_da_lista(Funcao, Abertura, [SN|Outros], c(Genero0, _, Pessoa0), Concordancia) -->
    sn_um(SN, c(Genero1, _, Pessoa1), Funcao),
    { abertura_do_membro(SN, Abertura),
      \+ adjetivo_que_seria_nome(SN),
      genero_coordenado(Genero0, Genero1, Genero),
      Pessoa is min(Pessoa0, Pessoa1) },
    (   { Outros = [], Concordancia = c(Genero, _, Pessoa) }
    ;   membros_da_lista(Funcao, Abertura, Outros, c(Genero, _, Pessoa),
                         Concordancia)
    ).

% Os SNs lado a lado numa lista abrem todos com determinante, ou nenhum:
% em "o menino doente a mãe e o pai", "doente" não é um SN da lista.
abertura_do_membro(SN, Abertura) :-
    arg(1, SN, Primeira),
    (   functor(Primeira, det, _)
    ->  Abertura = determinante
    ;   Abertura = nucleo
    ).

adjetivo_que_seria_nome(SN) :-
    SN =.. [sn, Primeira|Filhas],
    \+ functor(Primeira, det, _),
    last(Filhas, SADJ),
    adjetivo_sozinho(SADJ, Forma),
    palavra(Forma, _, n, _).

% No sujeito, dois nomes comuns no singular com um determinante só, o do
% primeiro ("o senador e candidato ao governo", "o aprimoramento e
% criação de novos produtos"), são um todo: o verbo fica no singular ou
% vai ao plural. Com dois determinantes ("o menino e a menina"), ou um
% segundo nome que também é nome próprio ("o menino e maria"), o plural.
numero_coordenado(sujeito, Primeiro, Numero1, Segundo, Numero2, [], _) :-
    Numero1 == sg,
    Numero2 == sg,
    Primeiro =.. [sn, det(_), Nome1|_],
    primeira_da_barra(Nome1, n(Forma1)),
    atom(Forma1),
    Segundo =.. [sn, Nome2|_],
    primeira_da_barra(Nome2, n(Forma2)),
    atom(Forma2),
    palavra(Forma2, _, n, _),
    \+ palavra(Forma2, _, np, _), !.
numero_coordenado(_, _, _, _, _, _, pl).

genero_coordenado(Genero1, Genero2, Genero) :-
    (   ( Genero1 == m ; Genero2 == m )
    ->  Genero = m
    ;   Genero1 == f, Genero2 == f
    ->  Genero = f
    ;   true
    ).

% ---------------------------------------------------------------------
% SADJs coordenados, ambos concordando com o mesmo nome ou sujeito.
%
%   "a casa é grande e bonita"
%       -> sv,[vl,[é] sadj,[sadj,[adj,[grande]] conj,[e] sadj,[adj,[bonita]]]]
%   "um homem pobre mas feliz"
%       -> sn,[det,[um] n,[homem] sadj,[sadj,[adj,[pobre]] conj,[mas] sadj,[adj,[feliz]]]]
% ---------------------------------------------------------------------

sadj(SADJ, Genero, Numero) -->
    sadj_simples(Primeiro, Genero, Numero),
    sadj_coordenado(Primeiro, Genero, Numero, SADJ).

sadj_coordenado(SADJ, _, _, SADJ) -->
    [].
sadj_coordenado(Primeiro, Genero, Numero, sadj(Primeiro, conj(Conjuncao), Segundo)) -->
    conjuncao(Conjuncao, [e, ou, mas]),
    sadj_simples(Segundo, Genero, Numero).

% ---------------------------------------------------------------------
% SVs coordenados com o mesmo sujeito; cada um concorda com ele.
%
%   "ele chegou e dormiu"
%       -> sv,[sv,[v,[chegou]] conj,[e] sv,[v,[dormiu]]]
%   "ela comprou pão mas não comeu"
%       -> sv,[sv,[v,[comprou] sn,[n,[pão]]] conj,[mas] sv,[adv,[não] v,[comeu]]]
% ---------------------------------------------------------------------

sv(SV, Concordancia, Presenca) -->
    sv_simples(Primeiro, Concordancia, Presenca),
    sv_coordenado(Primeiro, Concordancia, Presenca, SV).
% "não só ... mas também", "nem ... nem", "ou ... ou" com dois SVs: "o
% time não só venceu mas também convenceu"
%   -> sv,[conj,[não só] sv,[v,[venceu]] conj,[mas também] sv,[v,[convenceu]]]
% ("nem fuma nem bebe" já são dois SVs com o advérbio "nem".)
sv(SV, Concordancia, Presenca) -->
    sv_correlativo(SV, Concordancia, Presenca).

sv_correlativo(sv(conj(Primeira), SV1, conj(Segunda), SV2), Concordancia, Presenca) -->
    correlativa(Primeira, Segunda, _),
    { Primeira \== nem },
    sv_simples(SV1, Concordancia, Presenca),
    correlativa_segunda(Segunda),
    sv_simples(SV2, Concordancia, Presenca).

sv_coordenado(SV, _, _, SV) -->
    [].
sv_coordenado(Primeiro, Concordancia, Presenca, sv(Primeiro, conj(Conjuncao), Segundo)) -->
    conjuncao(Conjuncao, [e, ou, mas]),
    sv_simples(Segundo, Concordancia, Presenca).

% ---------------------------------------------------------------------
% SVs em série, do mesmo sujeito, lado a lado sem conjunção (a vírgula
% não chega à gramática), o último talvez depois de "e", "ou" ou "mas".
% Com dois e a conjunção, é a coordenação de sv//3.
%
%   "gostei do livro comprei outro"
%       -> sv,[sv,[v,[gostei] sp,[...]] sv,[v,[comprei] sn,[pro,[outro]]]]
%   "chegou cedo comeu e dormiu"
%       -> sv,[sv,[v,[chegou] sadv,[adv,[cedo]]] sv,[v,[comeu]] conj,[e] sv,[v,[dormiu]]]
%
% Lado a lado, cada SV da série começa por uma palavra que só é verbo
% (ou também nome próprio, como "tomei", ou uma forma de ser que também só é adjetivo, como "são"), ou pela negação, um pronome
% átono que não é também artigo ou um advérbio de antes do verbo: "a porta está aberta" não tem o pronome
% "a" e o verbo portar, nem "ele bebe água" o verbo aguar depois de
% "bebe". A série acaba na conjunção: depois de um SV com "e" ou "ou"
% não vem outro sem ela ("ocorre à noite e a visibilidade pode chegar a
% zero" são duas orações coordenadas), nem depois de um SV que acaba
% num relativo ("para quem não tem") ou em "quando" e "como" ("ela chora
% quando assiste esse filme" tem a oração adverbial). Um verbo de dizer só entra na
% série com a sua completiva ("disse que ..."): sem ela, fecha uma fala
% ("o jogo foi bom disse o técnico", em s.pl).
% ---------------------------------------------------------------------

sv_em_serie(SV, Concordancia, Presenca) -->
    comeco_da_serie(Comeco),
    sv_simples(Primeiro, Concordancia, Presenca),
    svs_seguintes(Primeiro, Concordancia, Presenca, Seguintes),
    { \+ fala_intercalada_em_serie(Presenca, Primeiro, Seguintes),
      (   Seguintes == []
      ->  SV = Primeiro
      ;   Seguintes = [conj(_)|_]
      ->  SV =.. [sv, Primeiro|Seguintes]
      ;   Comeco == verbo,
          SV =.. [sv, Primeiro|Seguintes]
      ) }.

sv_em_serie(SV, Concordancia, Presenca) -->
    sv_correlativo(SV, Concordancia, Presenca).

comeco_da_serie(verbo) -->
    comeco_de_sv, !.
comeco_da_serie(outro) -->
    [].

svs_seguintes(_, _, _, []) -->
    [].
svs_seguintes(_, Concordancia, Presenca, [conj(Conjuncao), SV]) -->
    conjuncao(Conjuncao, [e, ou, mas]),
    sv_simples(SV, Concordancia, Presenca).
svs_seguintes(Anterior, Concordancia, Presenca, [SV|Seguintes]) -->
    { serie_continua(Anterior) },
    comeco_de_sv,
    sv_simples(SV, Concordancia, Presenca),
    { \+ fala_sem_completiva(SV),
      \+ existencial(SV) },
    svs_seguintes(SV, Concordancia, Presenca, Seguintes).

% "haver" existencial não tem sujeito: não continua a série de SVs de um
% sujeito ("ela chegou há o livro" não é "ela chegou e há o livro").
existencial(SV) :-
    verbo_principal(SV, v(Forma)),
    palavra(Forma, haver, v, _), !.

serie_continua(Anterior) :-
    \+ ( sub_termo(conj(Conjuncao), Anterior), memberchk(Conjuncao, [e, ou]) ),
    \+ acaba_em_oracao(Anterior),
    ultima_palavra(Anterior, Ultima),
    \+ memberchk(Ultima, [que, quem, onde, qual, quais, cujo, cuja, cujos,
                          cujas, quanto, quanta, quantos, quantas, quando,
                          como]).

% Um SV que acaba numa oração ("parece que o governo", com o pronome "o"
% e o verbo governar) não continua a série: o SV seguinte seria da
% oração de dentro, e "parece que o governo desistiu" tem só o sujeito "o
% governo".
acaba_em_oracao(SV) :-
    SV =.. [_|Filhas],
    last(Filhas, Ultima),
    compound(Ultima),
    functor(Ultima, s, _).

comeco_de_sv, [Forma] -->
    [Forma],
    { (   Forma == não
      ;   adverbio_antes_do_verbo(Forma),
          \+ palavra(Forma, _, v, _)
      ;   pronome_atono(Forma, _, _),
          \+ palavra(Forma, _, det, _)
      ;   palavra(Forma, _, v, _),
          \+ ( palavra(Forma, _, Categoria, _),
                \+ memberchk(Categoria, [v, np]) )
      ;   palavra(Forma, ser, v, _),
          \+ ( palavra(Forma, _, Categoria, _),
                \+ memberchk(Categoria, [v, np, adj]) )
      ), ! },
    \+ tarde_ou_cedo(Forma).

% Depois do sujeito, o verbo de dizer e um SN (talvez com advérbios do SV
% seguinte), seguidos de outro SV sem conjunção, são a fala intercalada (fala_intercalada//1, s.pl), não dois
% SVs do sujeito.
fala_intercalada_em_serie(Presenca, Primeiro, [Seguinte|_]) :-
    (   Presenca == com_sujeito
    ;   nonvar(Presenca), Presenca = tempos(com_sujeito, _)
    ),
    functor(Seguinte, sv, _),
    folhas(Primeiro, [Forma|Resto]),
    palavra(Forma, Lema, v, _),
    verbo_que_introduz_fala(Lema),
    sub_termo(SN, Primeiro),
    compound(SN),
    functor(SN, sn, _),
    folhas(SN, DoSujeito),
    append(DoSujeito, Adverbios, Resto),
    forall(member(Adverbio, Adverbios), palavra(Adverbio, _, adv, _)),
    nucleo_de_quem_fala(SN), !.

fala_sem_completiva(SV) :-
    SV =.. [_|Filhas],
    \+ memberchk(conj(que), Filhas),
    verbo_de_dizer_em(SV).

forma_finita_seguinte -->
    [Forma],
    { forma_finita(Forma) }.
forma_finita_seguinte -->
    [Atono, Forma],
    { pronome_atono(Atono, _, _),
      forma_finita(Forma) }.

forma_finita(Forma) :-
    palavra(Forma, _, v, t(_, _, _, Tempo)),
    \+ memberchk(Tempo, [inf, pp, ger]), !.

conjuncao(Forma, Permitidas) -->
    [Forma],
    { memberchk(Forma, Permitidas) }.
