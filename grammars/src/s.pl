% =====================================================================
% ORAÇÃO (S)
%
% s(Arvore): o símbolo inicial, uma oração ou duas coordenadas. Uma
% oração é um sujeito (ou nenhum, nas orações sem sujeito expresso)
% seguido do sintagma verbal; antes do sujeito pode vir um advérbio, um
% SP ou uma oração adverbial que situa a oração toda, e depois do SV um
% gerúndio adjunto e uma oração adverbial (oracoes_adverbiais.pl). Uma
% pergunta com o termo interrogado à frente está em interrogativas.pl.
% A oração principal tem também as construções do texto de jornal: SVs
% lado a lado, o sujeito depois do verbo, a fala com o verbo de dizer no
% fim, o vocativo, a oração reduzida de particípio à frente, a oração
% sujeito depois do predicativo e a clivagem (cada uma com o seu
% comentário, abaixo).
% Um SN sozinho é aceito quando tem uma oração relativa, como a resposta
% a uma pergunta ("o livro que eu li"): a árvore é o próprio SN. Sem ela
% ("o menino"), é um fragmento; "quem chegou" e "o que você disse"
% sozinhos são perguntas, não relativas sem nome.
% O sujeito concorda com o verbo em número e pessoa: o SV recebe os
% traços c(Genero, Numero, Pessoa) do SN sujeito.
%
%   s(SN, SV)        s(SV)        s(SADV, SN, SV)        s(SP, SV)
%
%   "o menino dorme"  -> s,[sn,[det,[o] n,[menino]] sv,[v,[dorme]]]
%   "choveu"          -> s,[sv,[v,[choveu]]]
%   "ontem choveu"    -> s,[sadv,[adv,[ontem]] sv,[v,[choveu]]]
% =====================================================================

s(S, Palavras0, Palavras) :-
    esquece_leituras,                      % ver palavra/4 (lexico.pl)
    nb_setval(frase_lida, nao),
    memoria_nova,                          % ver memoria.pl
    (   Palavras == [],
        abre_so_pergunta(Palavras0),
        once(pergunta(_, Palavras0, []))
    ->  pergunta(S, Palavras0, Palavras)
    ;   s_declarativa(S, Palavras0, Palavras),
        lida(Palavras)
    ;   pergunta(S, Palavras0, Palavras),
        lida(Palavras)
    ;   Palavras == [],
        nb_getval(frase_lida, nao),
        fala_com_rotulo(S, Palavras0)
    ;   Palavras == [],
        nb_getval(frase_lida, nao),
        sp_com_relativa(S, Palavras0)
    ).

% Uma leitura da frase inteira foi achada (frase_lida): a fala com o nome
% de quem fala, que só vale quando não há outra, nem precisa ser tentada.
lida(Palavras) :-
    (   Palavras == []
    ->  nb_setval(frase_lida, sim)
    ;   true
    ).

% Nas entrevistas, o nome de quem fala vem antes da sua fala, que tem o
% seu próprio sujeito ou é uma pergunta ("miranda em relação a mim isso
% não vai dar em nada"): o nome é a primeira filha, como o vocativo. Só
% quando a frase não tem outra leitura: "maria ontem saiu" tem o sujeito
% "maria". Quem fala pode ter nome e sobrenome ("bruno fortunato a gente
% sempre teve músicas"), e quem pergunta é muitas vezes o jornal, cujo
% nome é um nome comum, sozinho e no singular ("folha o que a mulher
% precisa hoje"). Com esses dois, a fala tem de ter sujeito ou ser uma
% pergunta ("folha saiu cedo" é o sujeito "folha", e "paula toller
% gravaram um disco" não tem a fala).
%
%   "kim eu nunca usei chapéu"
%       -> s,[vocativo,[sn,[n,[kim]]] sn,[pro,[eu]] sv,[...]]
%   "folha o que a mulher precisa"
%       -> s,[vocativo,[sn,[n,[folha]]] sn,[pro,[o que]] sn,[det,[a] n,[mulher]] sv,[...]]
%
% Numa frase ainda incompleta (o diagnóstico da palavra em que tudo
% falha), só o rótulo de um nome sozinho é tentado, como antes dos outros:
% quase todo começo de frase seria o nome de um jornal ou um nome e
% sobrenome diante de uma fala ainda por vir, e a palavra apontada numa
% frase errada comum ("a o menino chegou") passaria para a seguinte.
fala_com_rotulo(S, Palavras) :-
    (   \+ is_list(Palavras)
    ->  fala_com_rotulo(1, S, Palavras)
    ;   fala_com_rotulo(2, S, Palavras)
    *-> true
    ;   fala_com_rotulo(1, S, Palavras)
    ).

% Com nome e sobrenome, o rótulo é o nome inteiro: "paula toller isso é
% uma coisa" não tem também o rótulo "paula".
fala_com_rotulo(Quantas, S, Palavras) :-
    length(Rotulo, Quantas),
    rotulo_de_quem_fala(Rotulo, Fala, Palavras),
    Fala = [Seguinte, _|_],
    rotulo_lido(Rotulo, Vocativo, Quem),
    ( Quem == nome -> true ; is_list(Palavras) ),
    \+ ( Quem == comum, nome_continua(Seguinte) ),
    (   pergunta(S0, Fala, [])
    *-> true
    ;   s_declarativa(S0, Fala, []),
        (   Quem == nome
        ->  true
        ;   fala_com_sujeito(S0)
        )
    ),
    S0 =.. [s, Primeira|Filhas],
    \+ functor(Primeira, vocativo, _),
    S =.. [s, Vocativo, Primeira|Filhas].

% O rótulo: uma palavra ou, num nome e sobrenome, duas.
rotulo_de_quem_fala([Palavra], Fala, [Palavra|Fala]).
rotulo_de_quem_fala([Nome, Sobrenome], Fala, [Nome, Sobrenome|Fala]).

rotulo_lido([Nome], Vocativo, nome) :-
    vocativo(Vocativo, [Nome], []).
rotulo_lido([Nome, Sobrenome], vocativo(SN), nome_e_sobrenome) :-
    palavra(Nome, _, np, _),
    sn_simples(SN, _, sujeito, [Nome, Sobrenome], []),
    nome_e_sobrenome(SN), !.
rotulo_lido([Forma], vocativo(SN), comum) :-
    \+ palavra(Forma, _, np, _),
    once(palavra(Forma, _, n, t(_, sg, _, _))),
    \+ ( palavra(Forma, _, Categoria, _), Categoria \== n ),
    sn_simples(SN, c(_, sg, _), sujeito, [Forma], []),
    nome_sozinho(SN, Forma), !.

% Depois de um nome comum, uma palavra que só é preposição continua o
% SN ("filha do touro ..."), que então não é o nome do jornal ("a",
% também artigo, pode abrir a fala: "folha a senhora pretende voltar").
nome_continua(Palavra) :-
    palavra(Palavra, _, _, _),
    \+ ( palavra(Palavra, _, Categoria, _),
          \+ memberchk(Categoria, [p, contr]) ).

% A fala tem sujeito: um SN filho da oração (antes ou depois do SV), ou
% da primeira de duas orações coordenadas.
fala_com_sujeito(S) :-
    S =.. [s|Filhas],
    (   member(Filha, Filhas), functor(Filha, sn, _)
    ->  true
    ;   Filhas = [Primeira|_],
        functor(Primeira, s, _),
        fala_com_sujeito(Primeira)
    ).

% Sem outra leitura, um SP cujo termo tem uma relativa, como uma legenda
% ou o resto da frase anterior: "com pregações que duram até dois
% minutos" -> a árvore é o próprio SP, como a do SN com relativa.
sp_com_relativa(SP, [Primeira|Palavras]) :-
    once(( palavra(Primeira, _, Categoria, _), memberchk(Categoria, [p, contr]) )),
    sp(SP, _, [Primeira|Palavras], []),
    SP = sp(_, SN),
    functor(SN, sn, _),
    once(( sub_termo(Relativa, SN),
           compound(Relativa),
           functor(Relativa, orel, _) )).

% Uma frase inteira que começa por um advérbio interrogativo, ou por uma
% preposição e uma palavra interrogativa, e é uma pergunta só é lida como
% pergunta: "como você se chama" não é o verbo comer nem "como"
% comparativo; "de quem é esse livro" não tem a relativa "quem é esse".
% (Com "quem" e "o que" à frente, a outra leitura é a relativa sem nome:
% "quem espera sempre alcança".)
abre_so_pergunta([Primeira|_]) :-
    memberchk(Primeira, [como, quando, onde, aonde]), !.
abre_so_pergunta([Preposicao, Segunda|_]) :-
    preposicao(Preposicao),
    interrogativa(Segunda).

s_declarativa(S) -->
    oracao_principal(Primeira),
    oracoes_coordenadas(Primeira, Oracoes),
    citacao(Oracoes, S).
% Uma frase que continua a anterior abre com uma conjunção coordenativa,
% "e", "mas", "pois", "senão" ou "ou seja": "mas não via nenhuma saída"
% -> s,[conj,[mas] sv,[adv,[não] v,[via] sn,[...]]], "pois eles são
% campeões do mundo" -> s,[conj,[pois] sn,[pro,[eles]] sv,[...]]. (Os
% conectivos, "porém", "aliás", abrem a oração como os adjuntos.)
s_declarativa(S) -->
    conjuncao_da_frase(Conjuncao),
    oracao_principal(Primeira),
    oracoes_coordenadas(Primeira, Oracoes),
    { Oracoes =.. [s|Filhas],
      S =.. [s, conj(Conjuncao)|Filhas] }.
% Duas orações com "ou ... ou": "ou o governo corta gastos ou a inflação
% volta" -> s,[conj,[ou] s,[...] conj,[ou] s,[...]]; a segunda pode ter o
% sujeito da primeira ("ou ele paga ou vai preso").
s_declarativa(s(conj(ou), Primeira, conj(ou), Segunda)) -->
    [ou],
    oracao(Primeira, com_sujeito),
    [ou],
    oracao(Segunda, _).
s_declarativa(S) -->
    vocativo(Vocativo),
    adjunto_inicial(Inicio),
    sv(SV, c(_, _, Pessoa), sem_sujeito),
    { integer(Pessoa), Pessoa \== 3,
      \+ adverbio_do_sv([], Inicio),
      ultima_palavra(SV, Ultima) },
    adjuntos_finais(Ultima, Fim),
    { append([[Vocativo], Inicio, [SV], Fim], Filhas),
      S =.. [s|Filhas] }.
% A frase que é só um SN com relativa não abre com um nome sem
% determinante escrito como uma contração: "pelo que o governo recuou" é
% o conectivo "pelo que" com a sua oração, não o nome "pelo".
s_declarativa(SN) -->
    sn(SN, _, sujeito),
    { \+ SN = sn(orel(_, _)),
      \+ SN = sn(pro(o), _),
      \+ ( SN =.. [sn, n(Forma)|_], contracao(Forma, _, _) ),
      once(( sub_termo(Relativa, SN),
             compound(Relativa),
             functor(Relativa, orel, _) )) }.
oracao(S, Presenca) -->
    oracao_de(um_sv, S, Presenca).

conjuncao_da_frase(Conjuncao) -->
    conjuncao(Conjuncao, [e, mas, pois, senão]).
conjuncao_da_frase('ou seja') -->
    [ou, seja].
% "tanto mais que" e "até porque", a razão que se acrescenta à frase
% anterior: "tanto mais que o prazo já acabou" -> s,[conj,[tanto mais
% que] sn,[...] sv,[...]].
conjuncao_da_frase('tanto mais que') -->
    [tanto, mais, que].
conjuncao_da_frase('até porque') -->
    [até, porque].

% A oração principal pode ter vários SVs do mesmo sujeito lado a lado,
% sem conjunção (sv_em_serie//3, em coordenacao.pl): "chegou atrasado
% foi duro com os críticos e saiu antes do fim". Só ela: dentro de uma
% relativa ou de uma subordinada, a série tiraria palavras da principal.
oracao_principal(S) -->
    oracao_de(em_serie, S, _).

oracao_de(Serie, S, Presenca) -->
    palavras_por_ler(Palavras0),
    abertura(Inicio, Concordancia, Pede),
    sujeito(Sujeito, Concordancia, Presenca0),
    { \+ adverbio_do_sv(Sujeito, Inicio) },
    \+ distancia_depois_do_sujeito(Sujeito),
    { Pede \== com_sujeito -> true ; Presenca0 == com_sujeito },
    conectivo_depois_do_sujeito(Sujeito, Conectivo),
    { modo_da_oracao(Presenca, Inicio, Presenca0, PresencaDoSV),
      concordancia_do_verbo(Sujeito, Concordancia, ConcordanciaDoSV, Condicao) },
    sv_da_oracao(Serie, SV, ConcordanciaDoSV, PresencaDoSV),
    { concordancia_aceita(Condicao, SV),
      \+ tempo_depois_da_relativa(Sujeito, SV),
      ultima_palavra(SV, Ultima) },
    adjuntos_finais(Ultima, Fim0),
    consecutiva(SV, Fim0, Fim1),
    participio_final(Fim1, Ultima, Concordancia, Presenca0, Fim),
    palavras_por_ler(Palavras),
    { \+ ir_no_lugar_da_clivagem(Inicio, Sujeito, SV, Presenca, Palavras0,
                                  Palavras),
      append([Inicio, Sujeito, Conectivo, [SV], Fim], Filhas),
      S =.. [s|Filhas] }.

% O sujeito depois do SV, com um verbo que não tem objeto direto ou um
% verbo de ligação com o seu predicativo: "chegou o novo professor",
% "retorna ao time o velho goleiro", "é grande o problema". O verbo
% concorda com ele ("chegaram o menino" não tem análise). Com um verbo
% que pode ter objeto, o SN depois dele é o objeto; um SN que pode ser
% adjunto ("o dia todo") é o adjunto.
oracao_de(_, S, Presenca) -->
    adjunto_inicial(Inicio),
    { modo_da_oracao(Presenca, Inicio, com_sujeito, PresencaDoSV) },
    sv(SV, Concordancia, PresencaDoSV),
    { sujeito_depois_possivel(SV, Verbo0),
      verbo_da_passiva(SV, Verbo0, Verbo) },
    sujeito_depois_do_sv(Verbo, SN, Concordancia),
    adjuntos(sn, Adjuntos),
    { append([[SN], Adjuntos], Depois),
      last(Depois, UltimoAdjunto),
      ultima_palavra(UltimoAdjunto, Ultima) },
    adjuntos_finais(Ultima, Fim),
    { append([Inicio, [SV], Depois, Fim], Filhas),
      S =.. [s|Filhas] }.

% Uma oração sujeito depois do verbo de ligação e do predicativo: um
% infinitivo ("é difícil sair cedo") ou, depois de um SADJ, uma oração
% com "que" ("é importante que ele venha"). O verbo fica na terceira
% pessoa do singular.
%
%   "é bom ver os amigos"
%       -> s,[sv,[vl,[é] sadj,[adj,[bom]]] sv,[v,[ver] sn,[det,[os] n,[amigos]]]]
oracao_de(_, S, Presenca) -->
    verbo_adiante(de_ligacao),
    adjunto_inicial(Inicio),
    { modo_da_oracao(Presenca, Inicio, com_sujeito, PresencaDoSV) },
    sv(SV, c(_, sg, 3), PresencaDoSV),
    { verbo_principal(SV, vl(_)),
      SV =.. [sv|FilhasDoSV],
      last(FilhasDoSV, Predicativo) },
    oracao_sujeito(Predicativo, Sujeito),
    { append([Inicio, [SV], Sujeito], Filhas),
      S =.. [s|Filhas] }.

% Um infinitivo sujeito depois de um verbo como caber, bastar, restar,
% valer, talvez com um SP ou "a pena": "cabe ao governo resolver o
% problema" -> s,[sv,[v,[cabe] sp,[...]] sv,[v,[resolver] sn,[...]]],
% "basta ver os números", "resta saber se o acordo vai funcionar".
oracao_de(_, S, Presenca) -->
    verbo_adiante(de_sujeito_oracao),
    adjunto_inicial(Inicio),
    { modo_da_oracao(Presenca, Inicio, com_sujeito, PresencaDoSV) },
    sv(SV, c(_, sg, 3), PresencaDoSV),
    { \+ adverbio_do_sv([], Inicio),
      verbo_principal(SV, v(Forma)),
      palavra(Forma, Lema, v, _),
      (   verbo_de_sujeito_infinitivo(Lema)
      ;   verbo_de_sujeito_oracao(Lema)
      ),
      SV =.. [sv|FilhasDoSV],
      forall(member(Filha, FilhasDoSV), antes_do_infinitivo_sujeito(Filha)) },
    sujeito_do_verbo(Lema, Sujeito),
    { append([Inicio, [SV|Sujeito]], Filhas),
      S =.. [s|Filhas] }.

% A clivagem (clivagem//2, abaixo), talvez depois de um conectivo, como
% o adjunto do começo da oração ("aliás foi ele que pediu a reunião" ->
% s,[conj,[aliás] sv,[...] conj,[que] s,[...]]).
oracao_de(_, S, Presenca) -->
    conectivo_da_clivagem(Inicio),
    clivagem(S0, Presenca),
    { S0 =.. [s|Filhas0],
      append(Inicio, Filhas0, Filhas),
      S =.. [s|Filhas] }.

% O tempo passado com "faz" ou "há" à frente: "faz dois anos que ele
% saiu" -> s,[sv,[v,[faz] sn,[det,[dois] n,[anos]]] conj,[que] s,[...]].
oracao_de(_, s(sv(v(Forma), SN), conj(que), Oracao), Presenca) -->
    [Forma],
    { once(( palavra(Forma, Lema, v, t(_, sg, 3, Tempo)),
             memberchk(Lema, [fazer, haver]),
             memberchk(Tempo, [pri, pii]) )),
      (   nonvar(Presenca), Presenca = tempos(_, Tempos)
      ->  memberchk(Tempo, Tempos)
      ;   true
      ) },
    sn_simples(SN, _, objeto),
    { duracao(SN) },
    [que],
    oracao(Oracao, _).

% Entre estar, ficar ou andar e o predicativo: "está tudo na mesa",
% "estava a casa vazia". Os verbos e o predicativo são lidos juntos como
% um SV, sem o sujeito; na árvore, o SV tem só os verbos, e o
% predicativo e os adjuntos seguem o sujeito, como numa pergunta ("onde
% está o livro").
oracao_de(_, S, Presenca) -->
    adjunto_inicial(Inicio),
    { modo_da_oracao(Presenca, Inicio, com_sujeito, PresencaDoSV) },
    sujeito_entre_verbo_e_predicativo(Verbos, SN, Predicativo, _,
                                      PresencaDoSV),
    { last([SN|Predicativo], Ultimo),
      ultima_palavra(Ultimo, Ultima) },
    adjuntos_finais(Ultima, Fim),
    { append([Inicio, [Verbos, SN], Predicativo, Fim], Filhas),
      S =.. [s|Filhas] }.

palavras_por_ler(Palavras, Palavras, Palavras).

% Sem sujeito, "foi" ou "fosse" lido como o verbo ir, com um SP de lugar
% ou de tempo cujo nome leva uma relativa, não é outra leitura de uma
% clivagem das mesmas palavras: "foi apenas em março que a obra começou"
% é só a clivagem. Com "a", "para" ou "até", o lugar para onde se vai,
% as duas ficam ("foi à escola que construiu").
ir_no_lugar_da_clivagem([], [], SV, Presenca, Palavras0, Palavras) :-
    is_list(Palavras0),
    SV =.. [sv|Filhas],
    member(v(Forma), Filhas), !,
    palavra(Forma, ser, v, _),
    palavra(Forma, ir, v, _),
    \+ ( member(sp(p(Preposicao), _), Filhas),
          memberchk(Preposicao, [a, para, até]) ),
    phrase(clivagem(_, Presenca), Palavras0, Palavras), !.

conectivo_da_clivagem([]) -->
    [].
conectivo_da_clivagem([Conectivo]) -->
    conectivo(Conectivo).

% A clivagem de um adjunto: "é", "foi" e um SP ou um advérbio, realçado,
% antes da oração com "que", que fica inteira: "é por isso que ele
% saiu", "foi ontem que ela chegou" ->
% s,[sv,[vl,[foi] sadv,[adv,[ontem]]] conj,[que] s,[sn,[pro,[ela]] sv,[v,[chegou]]]].
% "ser" também no futuro e no condicional ("será em brasília que a
% reunião acontece"), negado ("não é por isso que ele saiu" ->
% s,[sv,[adv,[não] vl,[é] sp,[...]] conj,[que] s,[...]]), e o realce com
% um advérbio de foco antes ("foi apenas em março que a obra começou" ->
% sv,[vl,[foi] sadv,[adv,[apenas]] sp,[...]]) ou, num advérbio de lugar,
% com o SP que o precisa ("é aqui na montanha que...").
clivagem(s(SV, conj(que), Oracao), Presenca) -->
    negacao(Negacao),
    verbo(Forma, ser, t(_, sg, 3, Tempo)),
    { memberchk(Tempo, [pri, ifi, pii, fti, cni]),
      (   nonvar(Presenca), Presenca = tempos(_, Tempos)
      ->  memberchk(Tempo, Tempos)
      ;   true
      ) },
    foco_do_realce(Foco),
    realce(Realce),
    [que],
    oracao(Oracao, _),
    { append([Negacao, [vl(Forma)], Foco, Realce], Filhas),
      SV =.. [sv|Filhas] }.

% A clivagem do sujeito, um pronome pessoal: "foi ele que saiu",
% "fomos nós que pagamos" -> s,[sv,[vl,[fomos] sn,[pro,[nós]]] conj,[que]
% s,[sv,[v,[pagamos]]]]; "ser" e o verbo da oração concordam com ele.
% Também negada e no futuro ("não fui eu que fiz isso" ->
% s,[sv,[adv,[não] vl,[fui] sn,[pro,[eu]]] conj,[que] s,[...]], "será
% ele que vai jogar"). (Com um nome, "foi o técnico que saiu", ou com
% "isso", "foi isso que aconteceu", é o predicativo com a relativa.)
clivagem(s(SV0, conj(que), s(SV)), Presenca) -->
    negacao(Negacao),
    verbo(Forma, ser, t(_, Numero, Pessoa, Tempo)),
    { memberchk(Tempo, [pri, pii, ifi, fti, cni]),
      (   nonvar(Presenca), Presenca = tempos(_, Tempos)
      ->  memberchk(Tempo, Tempos)
      ;   true
      ) },
    [Pronome],
    { palavra(Pronome, Lema, pro, t(Genero, Numero, Pessoa, Caso)),
      memberchk(Lema, [eu, tu, ele, nós, vós, você]),
      Caso \== atono, Caso \== obliquo,
      append([Negacao, [vl(Forma), sn(pro(Pronome))]], Filhas),
      SV0 =.. [sv|Filhas] },
    [que],
    sv(SV, c(Genero, Numero, Pessoa), sem_sujeito).

% A consequência, uma oração com "que" depois de um SV que diz a
% intensidade com "tão" ou "tanto": "choveu tanto que o rio encheu",
% "ela estava tão cansada que dormiu" -> s,[sn,[pro,[ela]] sv,[vl,[estava]
% sadj,[adv,[tão] adj,[cansada]]] oracao_adverbial,[conj,[que]
% s,[sv,[v,[dormiu]]]]]. No indicativo, no fim da oração.
consecutiva(_, Fim, Fim) -->
    [].
consecutiva(SV, [], [oracao_adverbial(conj(que), Oracao)]) -->
    [que],
    { intensidade_no_sv(SV) },
    oracao(Oracao, tempos(_, [pri, pii, ifi, pmp, fti, cni])).

intensidade_no_sv(SV) :-
    sub_term(Palavra, SV),
    compound(Palavra),
    Palavra =.. [Rotulo, Forma],
    memberchk(Rotulo, [adv, det]),
    memberchk(Forma, [tão, tanto, tanta, tantos, tantas]), !.

% Entre o sujeito e o verbo, um conectivo: "o governo porém vai cortar
% gastos" -> s,[sn,[...] conj,[porém] sv,[...]].
conectivo_depois_do_sujeito([], []) -->
    [].
conectivo_depois_do_sujeito([_], []) -->
    [].
conectivo_depois_do_sujeito([_], [Conectivo]) -->
    conectivo(Conectivo).
conectivo_depois_do_sujeito([_], [Fala]) -->
    fala_intercalada(Fala).

% Entre o sujeito e o verbo, o verbo de dizer com o seu sujeito, que diz
% de quem é a fala (as vírgulas não chegam): "o governo disse o ministro
% vai cortar gastos" -> s,[sn,[...] s,[sv,[v,[disse]] sn,[det,[o]
% n,[ministro]]] sv,[...]]. O SN concorda com o verbo de dizer e tem
% por núcleo um nome, um nome próprio ou um pronome ("ele criticou a nova
% reforma" não tem "a nova" por sujeito de uma fala).
fala_intercalada(s(SV, SN)) -->
    [Forma],
    { once(( palavra(Forma, Lema, v, t(_, Numero, 3, Tempo)),
             memberchk(Tempo, [pri, ifi, pii]),
             verbo_que_introduz_fala(Lema) )),
      once(phrase(sv(SV, c(_, Numero, 3), com_sujeito), [Forma])) },
    sn(SN, c(_, Numero, 3), sujeito),
    { \+ sp_de_outra_preposicao_no_nome(SN),
      nucleo_de_quem_fala(SN) }.

verbo_que_introduz_fala(Lema) :-
    memberchk(Lema, [dizer, afirmar, garantir, explicar, declarar, informar,
                     acrescentar, completar, comentar, observar, ressaltar,
                     destacar, admitir, avaliar, lembrar, anunciar, contar,
                     confirmar, assegurar, reconhecer, revelar, alegar,
                     argumentar]).

nucleo_de_quem_fala(SN) :-
    SN =.. [sn|Filhas],
    member(Filha, Filhas),
    (   functor(Filha, n_bar, _)
    ->  sub_termo(Nucleo, Filha)
    ;   Nucleo = Filha
    ),
    compound(Nucleo),
    Nucleo =.. [Rotulo, Forma],
    memberchk(Rotulo, [n, pro]),
    atom(Forma),
    (   palavra(Forma, _, Categoria, _),
        memberchk(Categoria, [n, np, pro])
    ;   desconhecida(Forma)
    ), !.

% ---------------------------------------------------------------------
% O infinitivo com o seu sujeito, termo de uma preposição: "para o
% governo cortar gastos" -> sp,[p,[para] s,[sn,[det,[o] n,[governo]]
% sv,[v,[cortar] sn,[n,[gastos]]]]], "sem ninguém saber", "apesar de o
% governo negar", "para eles estudarem". O sujeito tem determinante ou
% é um pronome, e o infinitivo pessoal concorda com ele. ("de" sozinho
% fica de fora: "apesar", que o dicionário não traz, seria lido como
% verbo antes dele.)
% ---------------------------------------------------------------------

infinitivo_com_sujeito(Preposicao, s(SN, SV)) -->
    { memberchk(Preposicao, [para, sem, até, 'apesar de', 'em vez de',
                             'além de', 'a fim de', 'ao invés de', de]) },
    \+ \+ abre_sujeito_do_infinitivo,
    infinitivo_adiante,
    sujeito_do_infinitivo(Preposicao, SN, Numero, Pessoa),
    sv_infinitivo(SV),
    { primeiro_verbo(SV, Verbo),
      (   palavra(Verbo, _, v, t(_, _, _, inf))
      ->  true
      ;   palavra(Verbo, _, v, t(_, Numero, Pessoa, infps))
      ) }.

% A preposição antes do sujeito do infinitivo: a de sempre, contraída
% com o artigo ("para o", "sem o", "apesar do"), ou, como pede a norma,
% a que termina uma locução sem a contração ("apesar de o governo
% negar", "em vez de o governo cortar").
preposicao_do_infinitivo(P, Lema) -->
    preposicao_do_sp(P, Lema),
    { Lema \== de }.
% "de" sozinho, só sem a contração, que a norma pede e que em nenhum
% outro lugar se escreve: "o facto de o governo não ter respondido",
% "depois de o jogo acabar" (o advérbio e o SP que ele rege).
preposicao_do_infinitivo(de, de) -->
    [de],
    \+ \+ artigo_seguinte.
preposicao_do_infinitivo(Locucao, Locucao) -->
    locucao_sem_contracao(Locucao).

% A locução com a preposição do fim sem a contração, antes do sujeito do
% infinitivo: também não é lida palavra por palavra ("em vez de o governo
% cortar" não tem o SP "em" com o nome "vez", preposicao_do_sp//2).
locucao_sem_contracao(Locucao) -->
    [Primeira],
    { locucao(Primeira, Meio, Final) },
    palavras_da_locucao(Meio),
    [Final],
    { append([Primeira|Meio], [Final], Palavras),
      atomic_list_concat(Palavras, ' ', Locucao) },
    \+ \+ artigo_seguinte.

% A primeira palavra de uma das preposições ou locuções que regem o
% infinitivo com sujeito (infinitivo_com_sujeito//2): sem ela, o SP
% (sp.pl) nem tenta lê-las. Um fato por palavra: é perguntado a cada SP.
abre_infinitivo_com_sujeito([Forma|Palavras], [Forma|Palavras]) :-
    primeira_do_infinitivo(Forma).

primeira_do_infinitivo(para).
primeira_do_infinitivo(sem).
primeira_do_infinitivo(até).
primeira_do_infinitivo(apesar).
primeira_do_infinitivo(em).
primeira_do_infinitivo(ao).
primeira_do_infinitivo(além).
primeira_do_infinitivo(a).
primeira_do_infinitivo(de).

artigo_seguinte -->
    [Forma],
    { contracao(_, _, Forma) }.

% Um infinitivo vem logo adiante, a poucas palavras (o sujeito é curto):
% sem ele, o SN não é lido. (Numa frase ainda incompleta, o fim pode
% trazê-lo.)
infinitivo_adiante(Palavras, Palavras) :-
    infinitivo_em(Palavras, 6).

infinitivo_em(Palavras, _) :-
    var(Palavras), !.
infinitivo_em([Palavra|Palavras], Restantes) :-
    Restantes > 0,
    (   atom(Palavra),
        palavra(Palavra, _, v, t(_, _, _, Tempo)),
        memberchk(Tempo, [inf, infps])
    ->  true
    ;   Menos is Restantes - 1,
        infinitivo_em(Palavras, Menos)
    ).

% O sujeito abre com um determinante ou um pronome (não a lacuna de uma
% pergunta).
abre_sujeito_do_infinitivo -->
    [Forma],
    { \+ lacuna(Forma, _, _, _),
      once(( palavra(Forma, _, Categoria, _),
             memberchk(Categoria, [det, pro]) )) }.

% O sujeito: o SN que a preposição já leu como termo (a memória o
% guarda), com determinante ou pronome, ou um pronome reto que só é
% sujeito ("para eu sair").
sujeito_do_infinitivo(Preposicao, SN, Numero, Pessoa) -->
    sn(SN, c(_, Numero, Pessoa), termo(Preposicao)),
    { SN =.. [sn, Primeira|_],
      functor(Primeira, Rotulo, _),
      memberchk(Rotulo, [det, pro]),
      \+ ( Primeira = pro(Forma), interrogativa(Forma) ) }.
sujeito_do_infinitivo(_, sn(pro(Forma)), Numero, Pessoa) -->
    [Forma],
    { palavra(Forma, _, pro, t(_, Numero, Pessoa, Caso)),
      Caso == reto }.

% O primeiro verbo de um SV (depois da negação e do pronome átono).
primeiro_verbo(SV, Forma) :-
    once(( sub_termo(Verbo, SV),
           compound(Verbo),
           Verbo =.. [Rotulo, Forma],
           memberchk(Rotulo, [v, vl]),
           atom(Forma) )).

% O sujeito desses verbos: o infinitivo ou, depois de alguns deles, uma
% oração com "que" no subjuntivo ("basta que ele assine" ->
% s,[sv,[v,[basta]] conj,[que] s,[sn,[pro,[ele]] sv,[v,[assine]]]]).
sujeito_do_verbo(Lema, [Sujeito]) -->
    { verbo_de_sujeito_infinitivo(Lema) },
    sv_infinitivo(Sujeito).
sujeito_do_verbo(Lema, [conj(que), Oracao]) -->
    { memberchk(Lema, [bastar, importar, convir, interessar, adiantar,
                       urgir]) },
    [que],
    oracao(Oracao, tempos(_, [prs, pis])).

% Acontecer, ocorrer, constar e suceder têm por sujeito uma oração com
% "que": o fato, no indicativo ("ocorre que o prazo já acabou" ->
% s,[sv,[v,[ocorre]] conj,[que] s,[...]]), ou o que pode acontecer, no
% subjuntivo ("pode acontecer que o jogo seja adiado").
sujeito_do_verbo(Lema, [conj(que), Oracao]) -->
    { verbo_de_sujeito_oracao(Lema) },
    [que],
    oracao(Oracao, tempos(_, [pri, pii, ifi, pmp, fti, cni, prs, pis])).

verbo_de_sujeito_infinitivo(Lema) :-
    memberchk(Lema, [caber, bastar, restar, valer, convir, importar,
                     interessar, adiantar, custar, compensar, cumprir,
                     urgir, faltar]).

verbo_de_sujeito_oracao(Lema) :-
    memberchk(Lema, [acontecer, ocorrer, constar, suceder]).

% verbo_adiante(Classe): uma das palavras adiante (ou o verbo de uma
% palavra com um pronome pegado, enclise/3) é um verbo da Classe, sem
% consumir nada. As orações que pedem um verbo de ligação ou um verbo de
% sujeito oracional não leem o SV inteiro em vão sem ele (o fim das
% palavras, se ainda está por vir, pode trazê-lo).
verbo_adiante(Classe, Palavras, Palavras) :-
    verbo_da_classe_em_alguma(Palavras, Classe).

verbo_da_classe_em_alguma(Palavras, _) :-
    var(Palavras), !.
verbo_da_classe_em_alguma([Palavra|Palavras], Classe) :-
    (   atom(Palavra),
        (   Forma = Palavra
        ;   enclise(Palavra, Forma, _)
        ),
        palavra(Forma, Lema, v, _),
        verbo_da_classe(Classe, Lema)
    ->  true
    ;   verbo_da_classe_em_alguma(Palavras, Classe)
    ).

verbo_da_classe(de_ligacao, Lema) :-
    copula(Lema).
verbo_da_classe(de_sujeito_oracao, Lema) :-
    (   verbo_de_sujeito_infinitivo(Lema)
    ->  true
    ;   verbo_de_sujeito_oracao(Lema)
    ).

% O que vem com o verbo antes do infinitivo sujeito: a negação, um
% advérbio, um SP ("cabe ao governo") ou "a pena" ("vale a pena ver").
antes_do_infinitivo_sujeito(Filha) :-
    functor(Filha, Rotulo, _),
    memberchk(Rotulo, [v, adv, sadv, sp, pro]), !.
antes_do_infinitivo_sujeito(sn(det(a), n(pena))).

% O verbo concorda com o sujeito, ou vai ao plural com um sujeito no
% singular em dois casos: "ser" com um predicativo no plural ("o
% problema são os preços") e um sujeito como "a maioria dos X", "metade
% dos X", cujo verbo concorda com X ("a maioria dos voluntários são
% jovens"; o predicativo concorda então com X).
concordancia_do_verbo(_, Concordancia, Concordancia, nenhuma).
concordancia_do_verbo([SN], c(Genero, sg, 3), c(Genero, pl, 3), ser_com_plural) :-
    SN =.. [sn|_].
concordancia_do_verbo([SN], c(_, sg, 3), c(Genero, pl, 3), partitivo) :-
    SN =.. [sn|Filhas],
    member(n(Nome), Filhas),
    memberchk(Nome, [maioria, metade, parte, resto, maior, totalidade,
                     minoria, milhão, bilhão]),
    last(Filhas, sp(p(de), Termo)),
    sn_no_plural(Termo, Genero), !.

concordancia_aceita(nenhuma, _).
concordancia_aceita(partitivo, _).
concordancia_aceita(ser_com_plural, SV) :-
    SV =.. [sv|Filhas],
    member(vl(Forma), Filhas),
    palavra(Forma, ser, v, _),
    last(Filhas, Predicativo),
    sn_no_plural(Predicativo, _), !.

% Um SN cujo núcleo (nome ou pronome) está no plural.
sn_no_plural(SN, Genero) :-
    SN =.. [sn|Filhas],
    member(Nucleo, Filhas),
    Nucleo =.. [Rotulo, Forma],
    memberchk(Rotulo, [n, pro]),
    atom(Forma),
    palavra(Forma, _, _, t(Genero, pl, _, _)), !.

realce([SP]) -->
    \+ preposicao_a_sozinha,
    sp(SP, _).
realce(Realce) -->
    sadv(SADV),
    { \+ ( nucleo_do_sintagma(SADV, adv(Forma)), interrogativa(Forma) ) },
    lugar_do_realce(SADV, Realce).

% Um advérbio de lugar e o SP que diz que lugar é: "aqui na montanha".
lugar_do_realce(SADV, [SADV]) -->
    [].
lugar_do_realce(SADV, [SADV, SP]) -->
    { adverbio_sozinho(SADV, Forma),
      memberchk(Forma, [aqui, ali, lá, aí, cá]) },
    sp(SP, _).

% O advérbio de foco antes do realce ("foi só ontem que...").
foco_do_realce([]) -->
    [].
foco_do_realce([Foco]) -->
    adverbio_de_foco(Foco).

oracao_sujeito(Predicativo, [SV]) -->
    { functor(Predicativo, Rotulo, _),
      memberchk(Rotulo, [sadj, sn]) },
    sv_infinitivo(SV).
oracao_sujeito(Predicativo, [conj(que), Oracao]) -->
    { functor(Predicativo, sadj, _) },
    [que],
    oracao(Oracao, tempos(_, [pri, pii, ifi, pmp, fti, cni, prs, pis])).
% Depois de um SN cujo nome avalia o fato ("é uma pena que ele tenha
% saído", "é verdade que o time perdeu", "não é um dado adquirido que..."
% -> s,[sv,[adv,[não] vl,[é] sn,[det,[um] n,[dado] sadj,[...]]] conj,[que]
% s,[...]]), a oração com "que" e o seu sujeito expresso; quando as mesmas
% palavras formam o SN com uma relativa ("foi um erro que o governo
% cometeu"), é a relativa.
oracao_sujeito(Predicativo, [conj(que), Oracao], S0, S) :-
    functor(Predicativo, sn, _),
    S0 = [que|S1],
    once(( sub_term(n(Nome), Predicativo), atom(Nome) )),
    once(( palavra(Nome, Lema, Categoria, _),          % "absurdo": o adjetivo
           memberchk(Categoria, [n, adj]),            % lido como nome
           nome_que_avalia(Lema) )),
    oracao(Oracao, tempos(com_sujeito, [pri, pii, ifi, pmp, fti, cni, prs, pis]),
           S1, S),
    folhas(Predicativo, DoPredicativo),
    append(Lidas, S, S0),
    append(DoPredicativo, Lidas, ComRelativa),
    \+ phrase(sn(_, _, predicativo), ComRelativa).

nome_que_avalia(Lema) :-
    memberchk(Lema, [pena, absurdo, vergonha, pecado, escândalo, verdade,
                     fato, mentira, erro, milagre, sorte, azar, dado,
                     consenso, evidência, certeza, crime, injustiça,
                     exagero, bobagem, lástima, surpresa, novidade, engano,
                     ironia, paradoxo, tragédia, vitória, alívio]).

sujeito_entre_verbo_e_predicativo(Verbos, SN, Depois, Concordancia, Presenca,
                                  S0, S) :-
    append(Grupo, S1, S0),
    Grupo = [_|_],
    (   maplist(palavra_do_grupo_verbal, Grupo)
    ->  true
    ;   !, fail
    ),
    last(Grupo, Verbo),
    once(( palavra(Verbo, Lema, v, _),
           memberchk(Lema, [estar, ficar, andar]) )),
    sujeito_depois_do_sv(vl(Verbo), SN, Concordancia, S1, S2),
    append(Grupo, S2, Palavras),
    phrase(sv(SV, Concordancia, Presenca), Palavras, S),
    SV =.. [sv|Filhas],
    length(Grupo, Quantas),
    filhas_das_palavras(Quantas, Filhas, DoGrupo, Depois),
    Depois = [Predicativo|_],
    predicativo_depois_do_sujeito(Predicativo),
    Verbos =.. [sv|DoGrupo].

% O predicativo depois do sujeito: um SADJ, um SP ou um advérbio de lugar
% ou de modo ("está tudo bem"); um advérbio de tempo depois de um SN
% ("está muito frio hoje") não é predicativo, e o SN também não é sujeito.
predicativo_depois_do_sujeito(Predicativo) :-
    functor(Predicativo, Rotulo, _),
    (   Rotulo == sadv
    ->  nucleo_do_sintagma(Predicativo, adv(Adverbio)),
        memberchk(Adverbio, [bem, mal, aqui, ali, lá, aí, cá, assim, longe,
                             perto, fora, dentro])
    ;   true
    ).

palavra_do_grupo_verbal(Palavra) :-
    (   Palavra == não
    ;   pronome_atono(Palavra, _, _)
    ;   palavra(Palavra, _, v, _)
    ), !.

% As primeiras filhas, que cobrem as primeiras Quantas palavras, e as
% outras.
filhas_das_palavras(0, Filhas, [], Filhas) :- !.
filhas_das_palavras(Quantas, [Filha|Filhas], [Filha|Primeiras], Outras) :-
    folhas(Filha, Palavras),
    length(Palavras, N),
    N =< Quantas,
    Resto is Quantas - N,
    filhas_das_palavras(Resto, Filhas, Primeiras, Outras).

% Depois de um verbo sem objeto, o sujeito pode ser um nome no plural sem
% determinante ("existem motivos", "surgiram problemas"); depois do
% verbo de ligação e do predicativo, não ("é coisa séria" não tem
% sujeito), e no singular também não ("dormiu tarde"), salvo um nome
% próprio ou uma palavra desconhecida sozinhos. Verbo é o verbo
% principal, v(Forma) ou vl(Forma).
sujeito_depois_do_sv(Verbo, SN, Concordancia, S0, S) :-
    sn(SN, Concordancia, sujeito, S0, S),
    \+ ( SN = sn(pro(Forma)), interrogativa(Forma) ),
    \+ ( nome_comum_sem_determinante(SN),
          \+ ( functor(Verbo, Rotulo, _),
               memberchk(Rotulo, [v, passiva, existencia]),
               Concordancia = c(_, pl, _) ),
          \+ nome_depois_de_existir(Verbo, SN) ),
    \+ sp_de_outra_preposicao_no_nome(SN),
    \+ phrase(sn(_, _, adjunto), S0, S).

% Depois do verbo, um SP que não é de "de" fica com a oração: "surgiu um
% problema na obra" tem o SP como adjunto, não dentro do sujeito; também
% não dentro do termo de um partitivo ("foi um dos assuntos em
% discussão").
sp_de_outra_preposicao_no_nome(SN) :-
    SN =.. [_|Filhas],
    member(Filha, Filhas),
    (   Filha = sp(p(Preposicao), _), Preposicao \== de
    ;   functor(Filha, n_bar, _), sp_de_outra_preposicao_no_nome(Filha)
    ), !.
sp_de_outra_preposicao_no_nome(SN) :-
    SN =.. [_|Filhas],
    append(_, [pro(_), sp(p(de), Termo)], Filhas),
    Termo =.. [sn|FilhasDoTermo],
    member(sp(p(Preposicao), _), FilhasDoTermo),
    Preposicao \== de, !.

% Logo depois dos verbos que dizem que algo existe, falta ou surge, também
% um nome no singular sem determinante: "falta dinheiro para a saúde",
% "surgiu polêmica".
nome_depois_de_existir(existencia(_), SN) :-
    SN =.. [sn, n(Nome)|_],
    \+ palavra(Nome, _, adv, _), !.

% Um verbo de ligação cujo predicativo é só um particípio é uma passiva,
% passiva(Forma): como depois de um verbo sem objeto, o sujeito pode ser
% um nome no plural sem determinante ("foram encontrados indícios de
% fraude", "estão previstas obras").
verbo_da_passiva(SV, vl(Forma), passiva(Forma)) :-
    SV =.. [sv|Filhas],
    last(Filhas, Ultima),
    sintagma_do_complemento(Ultima, SADJ),
    adjetivo_sozinho(SADJ, Adjetivo),
    palavra(Adjetivo, _, v, t(_, _, _, pp)), !.
% Um desses verbos logo antes do sujeito é existencia(Forma).
verbo_da_passiva(SV, v(Forma), existencia(Forma)) :-
    SV =.. [sv|Filhas],
    last(Filhas, v(Forma)),
    palavra(Forma, Lema, v, _),
    memberchk(Lema, [faltar, sobrar, restar, existir, surgir, aparecer,
                     ocorrer, acontecer, persistir]), !.
verbo_da_passiva(_, Verbo, Verbo).

nome_comum_sem_determinante(SN) :-
    SN =.. [sn, n(Nome)|Resto],
    (   Resto \== []
    ->  true
    ;   palavra(Nome, _, n, _),
        \+ desconhecida(Nome)
    ).

sujeito_depois_possivel(SV, Verbo) :-
    verbo_principal(SV, Verbo),
    (   Verbo = vl(_)
    ->  true
    ;   Verbo = v(Forma),
        palavra(Forma, Lema, v, _),
        \+ transitivo(Lema)
    ), !.

% O verbo principal: o último verbo do grupo verbal, fora dos
% complementos e adjuntos.
verbo_principal(SV, Verbo) :-
    verbos_do_grupo(SV, Verbos),
    last(Verbos, Verbo).

verbos_do_grupo(Arvore, [Arvore]) :-
    Arvore =.. [Rotulo, Forma],
    memberchk(Rotulo, [v, vl]),
    atom(Forma), !.
verbos_do_grupo(Arvore, Verbos) :-
    compound(Arvore),
    Arvore =.. [Rotulo|Filhas],
    \+ memberchk(Rotulo, [sn, sp, sadj, sadv, s, orel, oracao_adverbial,
                          conj, pred]), !,
    maplist(verbos_do_grupo, Filhas, Listas),
    append(Listas, Verbos).
verbos_do_grupo(_, []).

sv_da_oracao(um_sv, SV, Concordancia, Presenca) -->
    sv(SV, Concordancia, Presenca).
sv_da_oracao(em_serie, SV, Concordancia, Presenca) -->
    sv_em_serie(SV, Concordancia, Presenca).

% O modo da oração. Presenca é a de quem a chama: com_sujeito,
% sem_sujeito, livre, ou tempos(Presenca, Tempos) numa completiva que pede
% um modo ("quero que você venha"). "talvez" no começo pede o subjuntivo:
% "talvez ele não saiba", não "talvez ele não sabe".
modo_da_oracao(Presenca, Inicio, Presenca0, tempos(Presenca0, [prs, pis])) :-
    Inicio = [SADV],
    nucleo_do_sintagma(SADV, adv(talvez)), !,
    (   nonvar(Presenca), Presenca = tempos(Presenca1, _)
    ->  Presenca1 = Presenca0
    ;   Presenca = Presenca0
    ).
modo_da_oracao(Presenca, _, Presenca0, Presenca) :-
    nonvar(Presenca), Presenca = tempos(Presenca0, _), !.
modo_da_oracao(Presenca, _, Presenca, Presenca).

% ---------------------------------------------------------------------
% Vocativo: um nome próprio no começo, antes de uma oração sem sujeito
% cujo verbo é da primeira ou da segunda pessoa, e que por isso não pode
% ser o sujeito ("joão, comprei o pão"; a consulta vem sem a vírgula). Nas
% entrevistas, o nome de quem fala, antes da sua fala, também é lido
% assim.
%
%   "alec nunca usei um chapéu"
%       -> s,[vocativo,[sn,[n,[alec]]] sv,[sadv,[adv,[nunca]] v,[usei] sn,[...]]]
% ---------------------------------------------------------------------

vocativo(vocativo(SN)) -->
    nome_proprio_adiante,
    sn_simples(SN, _, sujeito),
    { nome_sozinho(SN, Forma),
      palavra(Forma, _, np, _) }.

% Prenome e sobrenome, que o SN junta num nome só: sn(n(bruno,
% fortunato)), ou o mesmo dentro de um nível intermediário. (Só no
% rótulo de quem fala: como vocativo, "júlio resende mostra..." seria
% também o imperativo.)
nome_e_sobrenome(Sintagma) :-
    Sintagma =.. [_, Filha],
    (   Filha = n(Prenome, Sobrenome)
    ->  atom(Prenome), atom(Sobrenome),
        palavra(Prenome, _, np, _), !
    ;   compound(Filha),
        nome_e_sobrenome(Filha)
    ).

% O vocativo é um nome só: sem um nome próprio na palavra seguinte, não
% vale ler o SN (numa frase ainda incompleta, o fim pode trazê-lo).
nome_proprio_adiante(Palavras, Palavras) :-
    (   var(Palavras)
    ->  true
    ;   Palavras = [Forma|_],
        once(palavra(Forma, _, np, _))
    ).

% Sem sujeito, um advérbio que pode vir antes do verbo ("já", "só",
% "nunca"...) é do SV ("já comeu" -> s,[sv,[sadv,[adv,[já]] v,[comeu]]]),
% não um adjunto da oração; e "até" com um SN que não é de tempo é o
% foco do sujeito ("até o professor riu"), não um SP ("até o fim do ano
% teremos eleições").
adverbio_do_sv([], [SADV]) :-
    adverbio_sozinho(SADV, Forma),
    adverbio_antes_do_verbo(Forma).
adverbio_do_sv([], [sp(p(até), SN)]) :-
    functor(SN, sn, _),
    \+ ( sub_term(n(Nome), SN), atom(Nome),
         palavra(Nome, Lema, n, _), nome_de_tempo(Lema) ).

% Depois de um sujeito com oração relativa, um advérbio de tempo é o
% último adjunto da relativa, não o primeiro do SV: "a música que tocou
% ontem era linda" tem uma análise.
tempo_depois_da_relativa([SN], SV) :-
    sub_term(Relativa, SN),
    compound(Relativa),
    functor(Relativa, orel, _), !,
    primeiro_adverbio(SV, Forma),
    tempo_antes_do_verbo(Forma).

primeiro_adverbio(Arvore, Forma) :-
    adverbio_sozinho(Arvore, Forma), !.
primeiro_adverbio(Arvore, Forma) :-
    compound(Arvore),
    Arvore =.. [Rotulo, Primeira|_],
    memberchk(Rotulo, [sv, v_bar]),
    primeiro_adverbio(Primeira, Forma).

% Um SN de tempo seguido de "depois", "antes" ou "atrás" é a distância
% no tempo (sadv_de_distancia//1), não um sujeito: "uma semana antes
% choveu" não tem o sujeito "uma semana".
distancia_depois_do_sujeito([SN]) -->
    [Adverbio],
    { adverbio_de_distancia(Adverbio),
      folhas(SN, Palavras),
      phrase(sn(_, _, adjunto), Palavras) }.

% Depois do SV: um gerúndio adjunto e uma oração adverbial, cada um
% talvez nenhum. Ultima é a última palavra do SV.
adjuntos_finais(Ultima, Filhas) -->
    gerundio_final(Ultima, Gerundio),
    { Gerundio = [SV] -> ultima_palavra(SV, Anterior) ; Anterior = Ultima },
    oracao_adverbial_final(Anterior, Adverbial),
    { append(Gerundio, Adverbial, Filhas) }.

gerundio_final(_, []) -->
    [].
gerundio_final(Ultima, [SV]) -->
    gerundio_adjunto(SV, Ultima).

oracao_adverbial_final(_, []) -->
    [].
oracao_adverbial_final(Anterior, [Oracao]) -->
    \+ se_entre_verbos(Anterior),
    \+ se_de_pergunta(Anterior),
    oracao_adverbial(Oracao, fim).

% Logo depois de um verbo de saber ou de perguntar, "se" abre a pergunta
% indireta, que é o complemento dele, não uma condição: "ele não sabe se
% vai ficar".
se_de_pergunta(Anterior) -->
    [se],
    { atom(Anterior),
      palavra(Anterior, Lema, v, _),
      verbo_de_pergunta_com_se(Lema) }.

% Entre um auxiliar e um verbo na forma que ele rege, "se" é o pronome,
% não a conjunção: "ela vai se casar", "ele tinha se machucado".
se_entre_verbos(Anterior) -->
    [se, Forma],
    { atom(Anterior),
      palavra(Anterior, Lema, v, _),
      palavra(Forma, _, v, t(_, _, _, Tempo)),
      auxiliar(Lema, Tempo) }.

% ---------------------------------------------------------------------
% Orações coordenadas: a segunda tem sujeito próprio (sem ele, é o SV
% que se coordena: "ele chegou e dormiu").
%
%   "ele cozinha e ela lava a louça"
%       -> s,[s,[sn,[pro,[ele]] sv,[v,[cozinha]]] conj,[e] s,[sn,[pro,[ela]] ...]]
%   "choveu mas nós saímos"
%       -> s,[s,[sv,[v,[choveu]]] conj,[mas] s,[sn,[pro,[nós]] sv,[v,[saímos]]]]
% ---------------------------------------------------------------------

oracoes_coordenadas(S, S) -->
    [].
oracoes_coordenadas(Primeira, s(Primeira, conj(Conjuncao), Segunda)) -->
    conjuncao(Conjuncao, [e, ou, mas, porém, contudo, todavia, portanto,
                          senão, aliás]),
    oracao(Segunda, com_sujeito).
oracoes_coordenadas(Primeira, s(Primeira, conj('ou seja'), Segunda)) -->
    [ou, seja],
    oracao(Segunda, com_sujeito).
% Depois de "pelo que", a segunda oração pode não ter sujeito, que não
% há SVs coordenados por ele ("está lesionado pelo que não joga").
oracoes_coordenadas(Primeira, s(Primeira, conj('pelo que'), Segunda)) -->
    [pelo, que],
    oracao(Segunda, _).
% A segunda oração sem o verbo, que é o da primeira: o sujeito e um
% complemento, um SN ou um SP, como os que seguem o verbo da primeira
% ("ele comprou o carro e ela a casa" -> s,[s,[...] conj,[e] s,[sn,[pro,[ela]]
% sn,[det,[a] n,[casa]]]]), ou "não" ("ele gosta de futebol mas ela não").
oracoes_coordenadas(Primeira, s(Primeira, conj(Conjuncao), s(SN, Resto))) -->
    { Primeira = s(_, SV),
      ultimo_sintagma(SV, Rotulo) },
    conjuncao(Conjuncao, [e, mas]),
    sn(SN, _, sujeito),
    { \+ nome_comum_sem_determinante(SN) },
    sem_o_verbo(Rotulo, Resto).

% Duas orações lado a lado, sem conjunção, quando a segunda abre com um
% pronome sujeito e a primeira não acaba num verbo, que o teria por
% objeto, nem numa palavra que abre uma oração; com um verbo de dizer
% sozinho, a segunda fecha uma fala ("a festa acabou ele contou", em
% citacao//2): "todas são possíveis tudo pode acontecer"
%   -> s,[s,[sn,[pro,[todas]] sv,[...]] s,[sn,[pro,[tudo]] sv,[...]]]
oracoes_coordenadas(Primeira, S) -->
    { ultima_palavra(Primeira, Ultima),
      \+ palavra(Ultima, _, v, _),
      \+ abre_oracao(Ultima) },
    \+ \+ pronome_seguinte,
    \+ \+ pronome_sujeito_seguinte,
    oracao(Segunda, com_sujeito),
    { Segunda =.. [s, sn(pro(Pronome))|_],
      \+ interrogativa(Pronome),
      \+ pronome_atono(Pronome, _, _),
      \+ ( Segunda = s(_, SV), verbo_de_citacao(SV) ) },
    oracoes_coordenadas(s(Primeira, Segunda), S).

% O rótulo do último sintagma do SV, também dentro dos seus níveis
% intermediários (v_bar, nas variantes em X-barra).
ultimo_sintagma(SV, Rotulo) :-
    SV =.. [_|Filhas],
    last(Filhas, Ultima),
    functor(Ultima, Rotulo0, _),
    (   memberchk(Rotulo0, [v_bar, sv])
    ->  ultimo_sintagma(Ultima, Rotulo)
    ;   Rotulo = Rotulo0
    ).

sem_o_verbo(sn, SN) -->
    sn(SN, _, objeto),
    { SN =.. [sn, Primeira|_],
      functor(Primeira, det, _) }.
sem_o_verbo(sp, SP) -->
    sp(SP, _).
sem_o_verbo(_, sadv(adv(não))) -->
    [não].

% A segunda abre com o pronome (ou um quantificador ou numeral sem nome,
% que são determinantes no léxico): sem ele, não vale tentá-la.
pronome_seguinte -->
    [Forma],
    { once(( palavra(Forma, _, Categoria, _), memberchk(Categoria, [pro, det]) )) }.

% A oração inteira só é lida quando o seu sujeito pode ser o pronome: um
% SN sujeito que é só um pronome, nem interrogativo nem átono, ou (para
% não perder nenhuma) um SN de tempo à frente. O SN sujeito pedido aqui
% fica na memória (memoria.pl) para a oração que o lê de novo. Numa
% frase incompleta, a oração é lida como antes: o que ela lê até o fim
% que está por vir não muda.
pronome_sujeito_seguinte(Palavras, Resto) :-
    (   palavras_completas(Palavras)
    ->  pronome_sujeito_lido(Palavras, Resto)
    ;   Resto = Palavras
    ).

pronome_sujeito_lido -->
    sn(SN, _, sujeito),
    { SN = sn(pro(Pronome)),
      \+ interrogativa(Pronome),
      \+ pronome_atono(Pronome, _, _) }.
pronome_sujeito_lido -->
    sn_de_tempo_inicial(_).

% ---------------------------------------------------------------------
% Discurso relatado: a fala vem primeiro, e depois o verbo de dizer, com
% o sujeito depois dele, antes dele ou sem sujeito. A fala é a primeira
% filha da oração, como o termo que abre uma pergunta.
%
%   "o jogo foi bom disse ele"
%       -> s,[s,[sn,[det,[o] n,[jogo]] sv,[...]] sv,[v,[disse]] sn,[pro,[ele]]]
% ---------------------------------------------------------------------

citacao(S, S) -->
    [].
citacao(Fala, S) -->
    verbo_de_dizer_adiante,
    { fala_com_mais_de_uma_palavra(Fala) },
    citacao_com_verbo(Fala, S).

% O verbo de dizer adiante e a fala de mais de uma palavra, olhados uma
% vez para as duas formas: o sujeito depois do verbo ou antes dele.
citacao_com_verbo(Fala, S) -->
    comeco_de_sv,
    sv(SV, Concordancia, com_sujeito),
    { verbo_de_citacao(SV) },
    sujeito_posposto(Sujeito, Concordancia),
    depois_do_sujeito_posposto(Sujeito, Adjuntos),
    { append([[Fala, SV], Sujeito, Adjuntos], Filhas),
      S =.. [s|Filhas] }.
citacao_com_verbo(Fala, s(Fala, SN, SV)) -->
    sn(SN, Concordancia, sujeito),
    sv(SV, Concordancia, com_sujeito),
    { verbo_de_citacao(SV) }.

% Sem um verbo de dizer adiante nas palavras, não há fala a fechar (o fim
% das palavras, se ainda está por vir, pode trazê-lo).
verbo_de_dizer_adiante(Palavras, Palavras) :-
    verbo_de_dizer_em_alguma(Palavras).

verbo_de_dizer_em_alguma(Palavras) :-
    var(Palavras), !.
verbo_de_dizer_em_alguma([Palavra|Palavras]) :-
    (   palavra(Palavra, Lema, v, _),
        verbo_de_dizer(Lema)
    ->  true
    ;   verbo_de_dizer_em_alguma(Palavras)
    ).

fala_com_mais_de_uma_palavra(Fala) :-
    folhas(Fala, [_, _|_]).

sujeito_posposto([], _) -->
    [].
sujeito_posposto([SN], Concordancia) -->
    sn(SN, Concordancia, sujeito),
    { \+ sp_de_outra_preposicao_no_nome(SN) }.

% Os adjuntos depois do sujeito: "afirmou o ministro ontem".
depois_do_sujeito_posposto([], []) -->
    [].
depois_do_sujeito_posposto([_], Adjuntos) -->
    adjuntos(sn, Adjuntos).

% Um SV que é só um verbo de dizer (com a negação ou um pronome átono
% que não é "se", da passiva: "como se diz isso" não é uma fala; nem o
% acusativo, pois o objeto é a fala: "quem pagou a conta" não fecha uma
% fala com "conta"), talvez com advérbios e SPs, sem objeto nem
% completiva: "garantiu", "me disse", "disse ontem ao jornal".
verbo_de_citacao(SV) :-
    SV =.. [_|Filhas],
    forall(member(Filha, Filhas), parte_da_citacao(Filha)),
    verbo_de_dizer_em(SV).

parte_da_citacao(Filha) :-
    functor(Filha, Rotulo, _),
    memberchk(Rotulo, [sadv, sp]), !.
parte_da_citacao(Filha) :-
    folhas(Filha, Palavras),
    forall(member(Palavra, Palavras),
           (   Palavra == não
           ;   pronome_atono(Palavra, _, _),
               \+ memberchk(Palavra, [se, o, a, os, as])
           ;   palavra(Palavra, _, v, _)
           )).

% O primeiro verbo do SV é de dizer.
verbo_de_dizer_em(SV) :-
    once(( sub_termo(Verbo, SV),
           compound(Verbo),
           Verbo =.. [Rotulo, Forma],
           memberchk(Rotulo, [v, vl]),
           atom(Forma) )),
    palavra(Forma, Lema, v, _),
    verbo_de_dizer(Lema), !.

% Um fato por verbo: a pergunta vem a cada palavra da frase, em cada
% leitura da oração (verbo_de_dizer_adiante//0).
verbo_de_dizer(dizer).
verbo_de_dizer(afirmar).
verbo_de_dizer(garantir).
verbo_de_dizer(explicar).
verbo_de_dizer(responder).
verbo_de_dizer(contar).
verbo_de_dizer(declarar).
verbo_de_dizer(acrescentar).
verbo_de_dizer(completar).
verbo_de_dizer(comentar).
verbo_de_dizer(observar).
verbo_de_dizer(ressaltar).
verbo_de_dizer(destacar).
verbo_de_dizer(admitir).
verbo_de_dizer(avisar).
verbo_de_dizer(concluir).
verbo_de_dizer(lembrar).
verbo_de_dizer(perguntar).
verbo_de_dizer(anunciar).
verbo_de_dizer(assegurar).
verbo_de_dizer(reconhecer).
verbo_de_dizer(confessar).
verbo_de_dizer(insistir).
verbo_de_dizer(prometer).
verbo_de_dizer(reclamar).
verbo_de_dizer(criticar).
verbo_de_dizer(argumentar).
verbo_de_dizer(alegar).
verbo_de_dizer(informar).
verbo_de_dizer(revelar).
verbo_de_dizer(jurar).
verbo_de_dizer(repetir).
verbo_de_dizer(ironizar).
verbo_de_dizer(desabafar).
verbo_de_dizer(brincar).
verbo_de_dizer(concordar).
verbo_de_dizer(achar).
verbo_de_dizer(frisar).
verbo_de_dizer(salientar).
verbo_de_dizer(enfatizar).
verbo_de_dizer(sublinhar).
verbo_de_dizer(ponderar).
verbo_de_dizer(advertir).
verbo_de_dizer(constatar).
verbo_de_dizer(emendar).
verbo_de_dizer(ressalvar).
verbo_de_dizer(sentenciar).
verbo_de_dizer(arrematar).
verbo_de_dizer(opinar).
verbo_de_dizer(especificar).
verbo_de_dizer(murmurar).
verbo_de_dizer(referir).

% Uma palavra que pode abrir a oração seguinte: "ele ligou enquanto eu
% dormia" tem a oração adverbial, não duas orações lado a lado.
abre_oracao(Palavra) :-
    (   conjuncao_subordinativa([Palavra|_], _, _)
    ;   palavra(Palavra, _, cnjsub, _)
    ;   memberchk(Palavra, [que, quem, onde, como, quando])
    ), !.

% sujeito(Filhas, Concordancia, Presenca): o SN sujeito, ou nada.
sujeito([SN], Concordancia, com_sujeito) -->
    sn(SN, Concordancia, sujeito),
    { \+ ( SN = sn(pro(Forma)), interrogativa(Forma) ) }.
sujeito([], _, sem_sujeito) -->
    [].
% Um adjetivo no plural sem determinante, no lugar do nome de quem tem a
% qualidade: "pequenos são agentes das transformações", "fiscais são
% recebidos a tiros" -> s,[sn,[n,[fiscais]] sv,[...]]. Só o adjetivo que
% não é também nome (o nome sozinho já é sujeito: "jovens ocupam as
% ruas"), nem verbo (um particípio no começo é a oração reduzida:
% "preocupados estudaram"), determinante ou pronome, no masculino ou de
% gênero comum, e só antes do verbo: depois dele, é o predicativo
% ("chegaram cansados"). Antes de "ser" e de um SN com artigo, o
% adjetivo é o predicativo à frente ("bonitos são os dias"), que não é
% lido como sujeito.
sujeito([SN], c(Genero, pl, 3), com_sujeito) -->
    [Forma],
    { adjetivo_no_lugar_do_nome(Forma, Genero),
      sn_do_aposto(n(Forma), SN) },
    \+ ser_e_artigo.
% Um infinitivo sujeito, com o verbo na terceira pessoa do singular:
% "viajar de avião é caro" -> s,[sv,[v,[viajar] sp,[...]] sv,[vl,[é] sadj,[adj,[caro]]]].
sujeito([SV], c(m, sg, 3), com_sujeito) -->
    sv_infinitivo(SV).

ser_e_artigo(Palavras, Palavras) :-
    nonvar(Palavras),
    Palavras = [Verbo, Artigo|_],
    atom(Verbo), atom(Artigo),
    artigo(Artigo, _, _, _),
    palavra(Verbo, ser, v, _), !.

adjetivo_no_lugar_do_nome(Forma, Genero) :-
    once(palavra(Forma, _, adj, t(Genero, pl, _, _))),
    Genero \== f,
    \+ ( palavra(Forma, _, Categoria, _),
          memberchk(Categoria, [n, v, det, pro]) ).

% ---------------------------------------------------------------------
% Adjunto no começo da oração: um advérbio, um SP, uma oração adverbial
% ou um SN de tempo (sn_comum.pl).
%
%   "hoje eu trabalho"         -> s,[sadv,[adv,[hoje]] sn,[pro,[eu]] sv,[v,[trabalho]]]
%   "no domingo eu fui à praia" -> s,[sp,[p,[em] sn,[det,[o] n,[domingo]]] sn,[pro,[eu]] ...]
%   "um ano depois ele voltou" -> s,[sadv,[sn,[det,[um] n,[ano]] adv,[depois]] sn,[pro,[ele]] ...]
%
% Um quantificador ("muito", "mais") no começo abre o sujeito, não é um
% advérbio; um advérbio de foco ("só", "apenas") é do SN que vem depois
% ou do SV; uma palavra interrogativa ("onde", "qual") abre uma pergunta
% (interrogativas.pl), não é um adjunto nem um sujeito comum; e a preposição "a" sem artigo não abre a oração ("a maria
% chegou" é o artigo "a").
% ---------------------------------------------------------------------

% A abertura da oração: um adjunto, uma oração reduzida de particípio com
% o seu sujeito ("terminada a aula, os alunos saíram"), que pede um
% sujeito expresso na principal, ou um particípio que concorda com o
% sujeito da principal ("cansados da viagem, os turistas dormiram"),
% ou um gerúndio ("saindo de casa, ele viu o acidente").
%
%   "feita a compra ela voltou"
%       -> s,[s,[sv,[v,[feita]] sn,[det,[a] n,[compra]]] sn,[pro,[ela]] sv,[v,[voltou]]]
%   "cansados da viagem os turistas dormiram"
%       -> s,[sv,[v,[cansados] sp,[...]] sn,[det,[os] n,[turistas]] sv,[v,[dormiram]]]
abertura(Inicio, _, livre) -->
    adjunto_inicial(Inicio).
abertura([s(sv(v(Forma)), SN)], _, com_sujeito) -->
    participio(Forma, Lema, Genero, Numero),
    { transitivo(Lema) },
    sn(SN, c(Genero, Numero, _), sujeito),
    { \+ nome_comum_sem_determinante(SN) }.
abertura([SV], _, livre) -->
    gerundio_adjunto(SV, '<inicio>').
abertura([SV], c(Genero, Numero, _), livre) -->
    participio(Forma, _, Genero, Numero),
    adjuntos(verbo, Adjuntos),
    { SV =.. [sv, v(Forma)|Adjuntos] }.

% O particípio depois de uma conjunção, que concorda com o sujeito da
% principal: "mesmo criticado ele defende a sua posição", "se aprovada a
% lei entra em vigor", "quando questionado o ministro não respondeu" ->
% s,[oracao_adverbial,[conj,[quando] sv,[v,[questionado]]] sn,[...] sv,[...]].
abertura([oracao_adverbial(Conjuncao, SV)], c(Genero, Numero, _), livre) -->
    conjuncao_do_participio(Conjuncao),
    participio(Forma, _, Genero, Numero),
    adjuntos(verbo, Adjuntos),
    { SV =.. [sv, v(Forma)|Adjuntos] }.

% O mesmo no fim da oração: "o técnico sorriu quando elogiado", "a lei
% entra em vigor assim que publicada" -> s,[sn,[...] sv,[...]
% oracao_adverbial,[conj,[assim que] sv,[v,[publicada]]]]. O particípio
% concorda com o sujeito; sem sujeito expresso, também fica no masculino
% singular, impessoal ("servem refeições quando solicitado"). Só quando
% nada mais fecha a oração; entre um auxiliar e o particípio, "se" é o
% pronome ("ele tinha se machucado").
participio_final(Fim, _, _, _, Fim) -->
    [].
participio_final([], Ultima, c(Genero0, Numero0, _), Presenca, [Oracao]) -->
    \+ se_entre_verbos(Ultima),
    conjuncao_do_participio(Conjuncao),
    participio(Forma, _, Genero, Numero),
    { Genero-Numero = Genero0-Numero0
    ->  true
    ;   Presenca == sem_sujeito,
        Genero-Numero == m-sg
    },
    adjuntos(verbo, Adjuntos),
    { SV =.. [sv, v(Forma)|Adjuntos],
      Oracao = oracao_adverbial(Conjuncao, SV) }.

% "uma vez" com um particípio ou com "que" é a conjunção, não um SN de
% tempo.
uma_vez_com_participio -->
    [uma, vez, Forma],
    { Forma == que
    ->  true
    ;   palavra(Forma, _, v, t(_, _, _, pp))
    }.

conjuncao_do_participio(conj(Forma)) -->
    [Forma],
    { memberchk(Forma, [quando, se, embora, mesmo, caso, enquanto]) }.
conjuncao_do_participio(conj(Conjuncao)) -->
    [Primeira, Segunda],
    { memberchk(Primeira-Segunda, [uma-vez, assim-que, logo-que, ainda-que,
                                   depois-de]),
      atomic_list_concat([Primeira, Segunda], ' ', Conjuncao) }.

participio(Forma, Lema, Genero, Numero) -->
    verbo(Forma, Lema, t(Genero, Numero, _, pp)),
    { \+ copula(Lema) }.

adjunto_inicial_lido([]) -->
    [].
adjunto_inicial_lido([SADV]) -->
    \+ determinante_seguinte,
    sadv(SADV),
    { \+ ( adverbio_sozinho(SADV, Forma), interrogativa(Forma) ),
      \+ ( adverbio_sozinho(SADV, Foco), foco(Foco) ) }.
adjunto_inicial_lido([SP]) -->
    \+ preposicao_a_sozinha,
    \+ [no, entanto],
    \+ locucao_conjuntiva,
    sp(SP0, _),
    { \+ ( SP0 = sp(_, SN), ser_lido_como_nome(SN) ) },
    sp_do_nome_do_inicio(SP0, SP).

adjunto_inicial_lido([Oracao]) -->
    oracao_adverbial(Oracao, inicio).

adjunto_inicial_lido([SN]) -->
    \+ uma_vez_com_participio,
    sn_de_tempo_inicial(SN).
adjunto_inicial_lido([SADV]) -->
    sadv_de_distancia(SADV).
adjunto_inicial_lido([SADV]) -->
    sadv_de_foco_inicial(SADV).
% "ao" com um infinitivo (oracoes_adverbiais.pl): "ao chegar em casa ela
% dormiu".
adjunto_inicial_lido([SP]) -->
    ao_infinitivo(SP).
% Uma conjunção que liga a oração à anterior sem a coordenar ("porém",
% "contudo", "no entanto"): "porém o governo vai cortar gastos" ->
% s,[conj,[porém] sn,[...] sv,[...]].
adjunto_inicial_lido([Conectivo]) -->
    conectivo(Conectivo).

% Os conectivos: "porém", "contudo", "todavia", "portanto", "entretanto",
% "aliás" e "no entanto", com o rótulo das conjunções; um que também é
% advérbio ("entretanto") tem aqui, como no começo da oração, a árvore
% do advérbio. Só aqui, e não como núcleo de um SADV qualquer
% (adverbio_nucleo//1).
conectivo(Arvore) -->
    [Forma],
    { forma_de_conectivo(Forma),
      (   palavra(Forma, _, adv, _)
      ->  once(phrase(sadv(Arvore), [Forma]))     % o SADV de cada estrutura
      ;   Arvore = conj(Forma)
      ) }.
conectivo(conj('no entanto')) -->
    [no, entanto].
% "pelo que", de conclusão como "portanto" ("pelo que o governo recuou"):
% só com uma oração a seguir, que o nome "pelo" com uma relativa não é.
conectivo(conj('pelo que')) -->
    [pelo, que].

% No começo da oração, antes do sujeito, um SP de outra preposição que
% vem logo depois do SP é do nome deste, como depois do nome do sujeito
% (outros_sps_do_nome//2): ali nenhum verbo o disputa. Só logo depois
% do nome ou do seu adjetivo: depois de uma relativa, o SP é dela.
%   "em declarações à imprensa o ministro afirmou que sim"
%       -> s,[sp,[p,[em] sn,[n,[declarações] sp,[p,[a] sn,[det,[a] n,[imprensa]]]]] sn,[...] sv,[...]]
sp_do_nome_do_inicio(SP, SP) -->
    [].
sp_do_nome_do_inicio(sp(P, SN0), sp(P, SN)) -->
    { SN0 =.. [sn|Filhas0],
      append(Antes, [Ultima], Filhas0),
      nome_que_recebe_sp(Ultima) },
    sp_de_qualquer_preposicao(Outro),
    { com_sp_do_nome(Ultima, Outro, Novas),
      append(Antes, Novas, Filhas),
      SN =.. [sn|Filhas] }.

% O nome (ou o seu adjetivo) que termina o SN; no SN com barra
% (gram_sn01), o nome sozinho, e o SP entra numa barra nova.
nome_que_recebe_sp(n(_)).
nome_que_recebe_sp(sadj(_)).
nome_que_recebe_sp(n_bar(n(_))).

com_sp_do_nome(n_bar(N), SP, [n_bar(n_bar(N), SP)]) :- !.
com_sp_do_nome(Ultima, SP, [Ultima, SP]).
forma_de_conectivo(Forma) :-
    memberchk(Forma, [porém, contudo, todavia, portanto, entretanto, aliás]).

determinante_seguinte -->
    [Forma],
    { palavra(Forma, _, det, _) }.
