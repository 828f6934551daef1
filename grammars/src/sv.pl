% =====================================================================
% SINTAGMA VERBAL (SV)
%
% sv_simples(Arvore, Concordancia, Presenca): um SV sem coordenação
% (sv//3, com coordenação, está no fim do arquivo).
%   Concordancia = c(Genero, Numero, Pessoa) do sujeito: o verbo
%       concorda em número e pessoa; o predicativo, em gênero e número.
%   Presenca: com_sujeito | sem_sujeito.
%
% O SV é plano: advérbio antes do verbo, negação, os verbos, o objeto ou
% o predicativo e os adjuntos (SPs e SADVs) são todos filhos do SV.
%
%   sv(adv(não), v(V), sn(...), sp(...), sadv(...))
%
%   "o menino deu o livro à menina"
%       -> sv,[v,[deu] sn,[det,[o] n,[livro]] sp,[p,[a] sn,[det,[a] n,[menina]]]]
%   "eu não gosto de café"
%       -> sv,[adv,[não] v,[gosto] sp,[p,[de] sn,[n,[café]]]]
% =====================================================================

sv_simples(SV, c(Genero, Numero, Pessoa), Presenca) -->
    antes_do_verbo(Presenca, Antes),
    grupo_verbal(Verbos, Papel, Numero, Pessoa, Presenca),
    depois_do_verbo(Papel, Genero, Numero, Depois),
    { append([Antes, Verbos, Depois], Filhas),
      SV =.. [sv|Filhas] }.

% ---------------------------------------------------------------------
% SV no infinitivo, termo de uma preposição.
%
%   "eu gosto de ler livros"  -> sp,[p,[de] sv,[v,[ler] sn,[n,[livros]]]]
%   "ela estuda para ser médica" -> sp,[p,[para] sv,[vl,[ser] sn,[n,[médica]]]]
% ---------------------------------------------------------------------

sv_infinitivo(SV) -->
    negacao(Negacao),
    verbo(Forma, Lema, t(_, _, _, inf)),
    resto_do_grupo(Forma, Lema, inf, Verbos, Papel),
    depois_do_verbo(Papel, _, _, Depois),
    { append([Negacao, Verbos, Depois], Filhas),
      SV =.. [sv|Filhas] }.

% ---------------------------------------------------------------------
% Os verbos: um verbo finito, que concorda com o sujeito, e talvez
% verbos auxiliares antes do principal, cada um filho do SV. O último
% verbo decide o que vem depois: um verbo de ligação (vl) pede um
% predicativo; um verbo pleno (v) aceita um objeto.
%
%   "o menino vai comer a maçã" -> sv,[v,[vai] v,[comer] sn,[det,[a] n,[maçã]]]
%   "eu tenho que trabalhar"    -> sv,[v,[tenho] p,[que] v,[trabalhar]]
%   "ela está cansada"          -> sv,[vl,[está] sadj,[adj,[cansada]]]
%   "ela se tornou famosa"      -> sv,[vl,[se tornou] sadj,[adj,[famosa]]]
% ---------------------------------------------------------------------

grupo_verbal(Verbos, Papel, Numero, Pessoa, Presenca) -->
    verbo(Forma, Lema, t(_, Numero, Pessoa, Tempo)),
    { finito_permitido(Tempo, Presenca) },
    resto_do_grupo(Forma, Lema, Tempo, Verbos, Papel).
grupo_verbal([vl(se, Forma)], copula('tornar-se', Tempo), Numero, Pessoa, Presenca) -->
    [se],
    verbo(Forma, tornar, t(_, Numero, Pessoa, Tempo)),
    { finito_permitido(Tempo, Presenca) }.

verbo(Forma, Lema, t(Genero, Numero, Pessoa, Tempo)) -->
    [Forma],
    { distinct(Lema-Numero-Pessoa-Tempo,
               palavra(Forma, Lema, v, t(Genero, Numero, Pessoa, Tempo))) }.

% Com sujeito expresso, o verbo está no indicativo; sem ele, também no
% imperativo e no subjuntivo de ordem ("coma a sopa").
finito_permitido(Tempo, com_sujeito) :-
    memberchk(Tempo, [pri, pii, ifi, pmp, fti, cni]).
finito_permitido(Tempo, sem_sujeito) :-
    memberchk(Tempo, [pri, pii, ifi, pmp, fti, cni, imp, prs]).

resto_do_grupo(Forma, Lema, _, [v(Forma)|Verbos], Papel) -->
    verbo(Forma2, Lema2, t(_, _, _, Tempo2)),
    { auxiliar(Lema, Tempo2) },
    resto_do_grupo(Forma2, Lema2, Tempo2, Verbos, Papel).
resto_do_grupo(Forma, ter, _, [v(Forma), p(que)|Verbos], Papel) -->
    [que],
    verbo(Forma2, Lema2, t(_, _, _, inf)),
    resto_do_grupo(Forma2, Lema2, inf, Verbos, Papel).
resto_do_grupo(Forma, Lema, Tempo, [vl(Forma)], copula(Lema, Tempo)) -->
    { copula(Lema) }.
resto_do_grupo(Forma, Lema, _, [v(Forma)], pleno(Lema)) -->
    { \+ so_copula(Lema) }.

% auxiliar(Lema, Forma): o verbo Lema rege um verbo nessa forma.
auxiliar(Lema, inf) :-
    memberchk(Lema, [ir, vir, poder, dever, querer, precisar, conseguir,
                     saber, costumar, tentar, pretender, deixar, desejar,
                     preferir, adorar, odiar, esperar, parecer, voltar]).
auxiliar(Lema, ger) :-
    memberchk(Lema, [estar, andar, continuar, ficar, ir, vir, seguir, viver]).
auxiliar(Lema, pp) :-
    memberchk(Lema, [ter, haver]).

copula(Lema) :-
    memberchk(Lema, [ser, estar, parecer, ficar, permanecer, continuar,
                     andar, 'tornar-se']).

% Os que nunca são verbos plenos.
so_copula(Lema) :-
    memberchk(Lema, [ser, estar, parecer, 'tornar-se']).

% ---------------------------------------------------------------------
% Depois do verbo pleno: um objeto direto (SN), talvez nenhum, e
% adjuntos. "ir" não tem objeto direto: "foi um sucesso" é o verbo ser.
% Sem objeto, um SADJ logo depois do verbo é predicativo do sujeito e
% concorda com ele ("ela chegou atrasada").
%
%   "o menino comeu a maçã"  -> sv,[v,[comeu] sn,[det,[a] n,[maçã]]]
%   "nós almoçamos juntos"   -> sv,[v,[almoçamos] sadj,[adj,[juntos]]]
% ---------------------------------------------------------------------

depois_do_verbo(pleno(Lema), _, _, [conj(que), Oracao|Adjuntos]) -->
    oracao_completiva(Lema, Oracao),
    adjuntos(sp, Adjuntos).
depois_do_verbo(copula(parecer, _), _, _, [conj(que), Oracao]) -->
    [que],
    oracao(Oracao, _).
depois_do_verbo(pleno(Lema), Genero, Numero, Filhas) -->
    objeto_direto(Lema, Objeto, Anterior0),
    predicativo_do_sujeito(Objeto, Lema, Genero, Numero, Predicativo,
                           Anterior0, Anterior),
    adjuntos(Anterior, Adjuntos),
    { append([Objeto, Predicativo, Adjuntos], Filhas) }.
depois_do_verbo(copula(Lema, Tempo), Genero, Numero, [Predicativo|Adjuntos]) -->
    predicativo(Lema, Tempo, Genero, Numero, Predicativo, Anterior),
    adjuntos(Anterior, Adjuntos).

objeto_direto(_, [], verbo) -->
    [].
objeto_direto(Lema, [SN], sn) -->
    { Lema \== ir },
    sn(SN, _, objeto),
    { \+ nome_mal_lido(Lema, SN) }.

% ---------------------------------------------------------------------
% Oração completiva com "que", depois de um verbo de dizer, pensar ou
% saber (e de "parece"): a oração inteira é filha do SV.
%
%   "eu acho que vai chover"
%       -> sv,[v,[acho] conj,[que] s,[sv,[v,[vai] v,[chover]]]]
%   "ela disse que o filme é bom"
%       -> sv,[v,[disse] conj,[que] s,[sn,[det,[o] n,[filme]] sv,[...]]]
% ---------------------------------------------------------------------

oracao_completiva(Lema, Oracao) -->
    { verbo_de_completiva(Lema) },
    [que],
    oracao(Oracao, _).

verbo_de_completiva(Lema) :-
    memberchk(Lema, [achar, pensar, dizer, saber, acreditar, esperar, falar,
                     ver, sentir, perceber, lembrar, esquecer, imaginar,
                     sonhar, contar, prometer, garantir, afirmar, responder,
                     ouvir, descobrir, notar, explicar, avisar, mostrar,
                     entender, compreender, jurar, confessar]).

% Um nome sozinho como objeto não é:
%   - uma forma que também é infinitivo, depois de um verbo que rege
%     infinitivo ("quero jantar");
%   - uma forma que também é adjetivo, depois de um verbo que pode ser de
%     ligação ("ficou doente": o predicativo).
nome_mal_lido(Lema, SN) :-
    nome_sozinho(SN, Forma),
    auxiliar(Lema, inf),
    palavra(Forma, _, v, t(_, _, _, inf)).
nome_mal_lido(Lema, SN) :-
    nome_sozinho(SN, Forma),
    copula(Lema),
    palavra(Forma, _, adj, _).

% Um SN que é só um nome: sn(n(água)), ou sn(n_bar(n(água))) numa
% variante com níveis intermediários.
nome_sozinho(Sintagma, Forma) :-
    Sintagma =.. [_, Filha],
    (   Filha = n(Forma), atom(Forma)
    ->  true
    ;   compound(Filha),
        nome_sozinho(Filha, Forma)
    ).

% Um adjetivo que também é nome ("inglês", "doente") ou advérbio
% ("rápido") não é lido aqui como predicativo: "eu estudo inglês".
predicativo_do_sujeito([], Lema, Genero, Numero, [SADJ], _, sadj) -->
    { \+ copula(Lema), Lema \== ir },
    sadj(SADJ, Genero, Numero),
    { nucleo_do_sintagma(SADJ, adj(Forma)),
      \+ palavra(Forma, _, n, _),
      \+ adjetivo_adverbial(Forma) }.
predicativo_do_sujeito(_, _, _, _, [], Anterior, Anterior) -->
    [].

% O núcleo é a última filha, ou o núcleo dela quando é um sintagma (o
% último de uma coordenação). Um SP não conta: é o complemento que vem
% depois do núcleo numa variante em X-barra ("cheio de água").
nucleo_do_sintagma(Sintagma, Nucleo) :-
    Sintagma =.. [_|Filhas],
    exclude(sintagma_preposicional, Filhas, Candidatas),
    last(Candidatas, Ultima),
    (   Ultima =.. [_, Palavra], atom(Palavra)
    ->  Nucleo = Ultima
    ;   nucleo_do_sintagma(Ultima, Nucleo)
    ).

sintagma_preposicional(sp(_, _)).

% ---------------------------------------------------------------------
% Predicativo do sujeito, depois do verbo de ligação: um SADJ que
% concorda com o sujeito, um SN, um SP ou um SADV, conforme o verbo.
%
%   "eles estavam cansados" -> sv,[vl,[estavam] sadj,[adj,[cansados]]]
%   "o gato está na cozinha" -> sv,[vl,[está] sp,[p,[em] sn,[det,[a] n,[cozinha]]]]
%
% Depois de ser, o possessivo sozinho é pronome e concorda com o sujeito:
% "o livro é meu" -> sv,[vl,[é] sn,[pro,[meu]]].
%
% As formas de ser que também são de ir (foi, fosse, for...) não levam
% SP nem SADV como predicativo: "foi à escola" é o verbo ir. Um advérbio
% que também é adjetivo ("é alto") é lido como adjetivo.
% ---------------------------------------------------------------------

predicativo(_, _, Genero, Numero, SADJ, sadj) -->
    sadj(SADJ, Genero, Numero).
predicativo(Lema, _, _, _, SN, sn) -->
    { memberchk(Lema, [ser, parecer, continuar, permanecer, 'tornar-se']) },
    sn(SN, _, predicativo).
predicativo(ser, _, Genero, Numero, sn(pro(Forma)), sn) -->
    [Forma],
    { possessivo(Forma, _, Genero, Numero) }.
predicativo(Lema, Tempo, _, _, SP, sp) -->
    { predicativo_preposicional(Lema, Tempo) },
    sp(SP, Preposicao),
    { (   Lema == estar
      ->  true
      ;   memberchk(Preposicao, [de, para, com, sem, contra])
      ) }.
predicativo(Lema, Tempo, _, _, SADV, Tipo) -->
    { predicativo_preposicional(Lema, Tempo) },
    sadv(SADV),
    { nucleo_do_sintagma(SADV, adv(Forma)),
      \+ palavra(Forma, _, adj, _),
      tipo_do_sadv(SADV, Tipo) }.

predicativo_preposicional(estar, _).
predicativo_preposicional(ser, Tempo) :-
    \+ memberchk(Tempo, [ifi, pmp, pis, fts]).

% ---------------------------------------------------------------------
% Adjuntos depois do verbo, do objeto ou do predicativo: SPs, SADVs e
% SNs de tempo ("todos os dias", "esta semana").
% Um SP com "de" logo depois de um SN (ou de um SP, que acaba num SN)
% pertence a esse SN ("comeu o bolo de chocolate"). Um advérbio de grau
% sozinho não é seguido de outro SADV: "muito bem" é um SADV só.
%
%   "comeu a maçã na cozinha ontem"
%       -> sv,[v,[comeu] sn,[...] sp,[p,[em] ...] sadv,[adv,[ontem]]]
%   "ele lê o jornal todos os dias"
%       -> sv,[v,[lê] sn,[det,[o] n,[jornal]] sn,[det,[todos] det,[os] n,[dias]]]
% ---------------------------------------------------------------------

adjuntos(_, []) -->
    [].
adjuntos(Anterior, [SP|Adjuntos]) -->
    sp(SP, Preposicao),
    { (   Preposicao == de
      ->  \+ memberchk(Anterior, [sn, sp])
      ;   true
      ) },
    adjuntos(sp, Adjuntos).
adjuntos(Anterior, [SADV|Adjuntos]) -->
    { Anterior \== sadv_de_grau },
    sadv(SADV),
    { tipo_do_sadv(SADV, Tipo) },
    adjuntos(Tipo, Adjuntos).
adjuntos(_, [SN|Adjuntos]) -->
    sn(SN, _, adjunto),
    adjuntos(sn, Adjuntos).

tipo_do_sadv(sadv(adv(Forma)), sadv_de_grau) :-
    palavra(Forma, _, preadv, _), !.
tipo_do_sadv(_, sadv).
