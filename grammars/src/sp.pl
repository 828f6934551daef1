% =====================================================================
% SINTAGMA PREPOSICIONAL (SP)
%
% sp(Arvore, Preposicao): uma preposição e o seu termo, um SN ou um SV
% no infinitivo. Preposicao é o lema ("de", "em", "a"...), para que
% quem usa o SP escolha: o SN só aceita SPs com "de", o SV recebe os
% outros.
%
%   sp(p(P), SN)        sp(p(P), SV)        sp(p(P), sadv(adv(A)))
%
%   "o gato está na cozinha" -> sp,[p,[em] sn,[det,[a] n,[cozinha]]]
%   "eu gosto de ler"        -> sp,[p,[de] sv,[v,[ler]]]
%
% "até mesmo" antes de um SN é o advérbio de foco, não a preposição.
% =====================================================================

sp_um(sp(p(P), SN), Lema) -->
    \+ [até, mesmo],
    preposicao_do_sp(P, Lema),
    sn(SN, _, termo(Lema)).
sp_um(sp(p(P), SV), Lema) -->
    preposicao_do_sp(P, Lema),
    \+ infinitivo_que_e_nome(P),
    sv_infinitivo(SV).
sp_um(sp(p(P), sadv(adv(Adverbio))), Lema) -->
    preposicao_do_sp(P, Lema),
    [Adverbio],
    { adverbio_termo_de_preposicao(Adverbio) }.
sp_um(sp(p(P), Oracao), Lema) -->
    abre_infinitivo_com_sujeito,
    preposicao_do_infinitivo(P, Lema),
    infinitivo_com_sujeito(Lema, Oracao).

% "apesar de", com um SN ou um infinitivo: "apesar da chuva", "apesar de
% estar cansado" -> sp,[p,[apesar de] sv,[vl,[estar] sadj,[adj,[cansado]]]].
sp_um(sp(p(apesar, de), Termo), 'apesar de') -->
    [apesar],
    preposicao_do_sp(_, de),
    termo_de_apesar(Termo).

termo_de_apesar(SN) -->
    sn(SN, _, termo(de)).
termo_de_apesar(SV) -->
    sv_infinitivo(SV).

% Dois SPs da mesma preposição coordenados formam um SP: "com o pai e
% com a mãe", "de saúde e de educação".
%
%   "falou com o pai e com a mãe"
%       -> sp,[sp,[p,[com] sn,[det,[o] n,[pai]]] conj,[e] sp,[p,[com] sn,[det,[a] n,[mãe]]]]
sp_lido(SP, Lema) -->
    sp_um(Primeiro, Lema),
    sp_coordenado(Primeiro, Lema, SP).

sp_coordenado(SP, _, SP) -->
    [].
sp_coordenado(Primeiro, Lema, sp(Primeiro, conj(Conjuncao), Segundo)) -->
    conjuncao(Conjuncao, [e, ou]),
    sp_um(Segundo, Lema).

% A preposição "a" sem artigo, seguida de um infinitivo que também é
% nome feminino singular, não rege o infinitivo: "comprei a colher" é o
% artigo e o nome. Com um nome de outro gênero ou número, "a" não pode
% ser o artigo e rege o infinitivo: "começou a jantar".
infinitivo_que_e_nome(a) -->
    [Forma],
    { palavra(Forma, _, v, t(_, _, _, inf)),
      palavra(Forma, _, n, t(Genero, Numero, _, _)),
      \+ Genero \= f,
      \+ Numero \= sg }.

% Advérbios de lugar e de tempo que podem ser termo de uma preposição:
% "de lá", "daqui", "até amanhã", "por aqui".
adverbio_termo_de_preposicao(Adverbio) :-
    memberchk(Adverbio, [aqui, ali, lá, cá, aí, hoje, amanhã, ontem, agora,
                         longe, perto, dentro, fora]).

% O SP dentro do SN ("a casa do pai", "o jogo de ontem") tem "de" e um
% termo sem coordenação: em "o pai da menina e o menino" coordenam-se os
% dois SNs; coordenam-se, sim, dois SPs com "de".
sp_do_nome(SP) -->
    sp_do_nome_um(Primeiro),
    sp_do_nome_coordenado(Primeiro, SP).

sp_do_nome_um(sp(p(P), SN)) -->
    preposicao_do_sp(P, de),
    sn_simples(SN, _, termo(de)).
sp_do_nome_um(sp(p(P), SV)) -->
    preposicao_do_sp(P, de),
    sv_infinitivo(SV).
sp_do_nome_um(sp(p(P), sadv(adv(Adverbio)))) -->
    preposicao_do_sp(P, de),
    [Adverbio],
    { adverbio_termo_de_preposicao(Adverbio) }.

% Dois SPs com "de" coordenados: "a questão de saúde e de educação".
sp_do_nome_coordenado(SP, SP) -->
    [].
sp_do_nome_coordenado(Primeiro, sp(Primeiro, conj(Conjuncao), Segundo)) -->
    conjuncao(Conjuncao, [e, ou]),
    sp_do_nome_um(Segundo).

% Um SP de outra preposição dentro do SN ("as pessoas com fome", "o
% livro sobre a guerra"), com um termo sem coordenação.
sp_de_qualquer_preposicao(SP) -->
    sp(SP, Preposicao),
    { Preposicao \== de,
      SP = sp(_, Termo),
      \+ Termo = sn(_, conj(_), _) }.

% ---------------------------------------------------------------------
% A preposição, simples ou contraída.
%
% Uma contração é desfeita: a preposição fica com o SP e a segunda parte
% volta para a frente da entrada, onde o SN a lê como uma palavra comum.
%
%   "do pai"  -> sp,[p,[de] sn,[det,[o] n,[pai]]]
%   "dele"    -> sp,[p,[de] sn,[pro,[ele]]]
%
% Onde a língua exige a contração, a forma separada não é aceita: "a o
% menino", "de ele", "em a casa".
% ---------------------------------------------------------------------

preposicao_do_sp(Locucao, Locucao) -->
    locucao_prepositiva(Locucao).
preposicao_do_sp(Preposicao, Lema) -->
    \+ locucao_prepositiva(_),
    preposicao_simples(Preposicao, Lema).

preposicao_simples(Preposicao, Preposicao), [Segunda] -->
    [Forma],
    { contracao(Forma, Preposicao, Segunda) }.
preposicao_simples(Forma, Lema) -->
    [Forma],
    { palavra(Forma, Lema, p, _) },
    \+ contracao_obrigatoria(Lema).

% ---------------------------------------------------------------------
% Locuções prepositivas: palavras que, com a preposição do fim, fazem de
% preposição ("apesar de", "em vez de", "ao invés de"). São uma
% preposição só, com o seu nome inteiro ("além de", "a partir de", "em
% torno de", "ao longo de"...); a última preposição contrai-se
% com o artigo como as outras, e a locução não é lida palavra por
% palavra ("em vez de" não é "em" + "vez de").
%
%   "apesar da chuva" -> sp,[p,[apesar de] sn,[det,[a] n,[chuva]]]
% ---------------------------------------------------------------------

locucao_prepositiva(Locucao) -->
    [Primeira],
    { locucao(Primeira, Meio, Final) },
    palavras_da_locucao(Meio),
    preposicao_simples(Final, Final),
    { append([Primeira|Meio], [Final], Palavras),
      atomic_list_concat(Palavras, ' ', Locucao) }.

% "quanto a" só com o artigo contraído ("quanto às tarifas"): "quanto
% a mãe" é o segundo termo de "tão alta quanto a mãe".
locucao_prepositiva('quanto a'), [Segunda] -->
    [quanto, Forma],
    { contracao(Forma, a, Segunda) }.

palavras_da_locucao([]) -->
    [].
palavras_da_locucao([Palavra|Palavras]) -->
    [Palavra],
    palavras_da_locucao(Palavras).

% locucao(PrimeiraPalavra, OutrasPalavras, Preposicao)
locucao(apesar, [], de).
locucao(em, [vez], de).
locucao(ao, [invés], de).
locucao(em, [termos], de).
locucao(por, [causa], de).
locucao(graças, [], a).
locucao(através, [], de).
locucao(em, [relação], a).
locucao(de, [acordo], com).
locucao(além, [], de).
locucao(a, [partir], de).
locucao(em, [torno], de).
locucao(ao, [longo], de).
locucao(em, [função], de).
locucao(por, [meio], de).
locucao(em, [meio], a).
locucao(a, [fim], de).

% A preposição "a" sozinha, não a primeira palavra de uma locução ("a
% partir de") nem antes de "cada", que não leva artigo ("a cada dois
% dias"): no começo da oração, ela seria também o artigo.
preposicao_a_sozinha -->
    \+ locucao_prepositiva(_),
    [a],
    \+ [cada].

contracao_obrigatoria(Preposicao) -->
    [Seguinte],
    { contracao(_, Preposicao, Seguinte),
      Preposicao \== para,
      \+ artigo(Seguinte, um, _, _),
      Seguinte \== nós }.
