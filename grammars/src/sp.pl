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
% =====================================================================

sp(sp(p(P), SN), Lema) -->
    preposicao_do_sp(P, Lema),
    sn(SN, _, termo(Lema)).
sp(sp(p(P), SV), Lema) -->
    preposicao_do_sp(P, Lema),
    \+ infinitivo_que_e_nome(P),
    sv_infinitivo(SV).
sp(sp(p(P), sadv(adv(Adverbio))), Lema) -->
    preposicao_do_sp(P, Lema),
    [Adverbio],
    { adverbio_termo_de_preposicao(Adverbio) }.

% A preposição "a" sem artigo, seguida de um infinitivo que também é
% nome, não rege o infinitivo: "comprei a colher" é o artigo e o nome.
infinitivo_que_e_nome(a) -->
    [Forma],
    { palavra(Forma, _, v, t(_, _, _, inf)),
      palavra(Forma, _, n, _) }.

% Advérbios de lugar e de tempo que podem ser termo de uma preposição:
% "de lá", "daqui", "até amanhã", "por aqui".
adverbio_termo_de_preposicao(Adverbio) :-
    memberchk(Adverbio, [aqui, ali, lá, cá, aí, hoje, amanhã, ontem, agora,
                         longe, perto, dentro, fora]).

% O SP dentro do SN ("a casa do pai", "o jogo de ontem") tem "de" e um
% termo sem coordenação: em "o pai da menina e o menino" coordenam-se os
% dois SNs.
sp_do_nome(sp(p(P), SN)) -->
    preposicao_do_sp(P, de),
    sn_simples(SN, _, termo(de)).
sp_do_nome(sp(p(P), SV)) -->
    preposicao_do_sp(P, de),
    sv_infinitivo(SV).
sp_do_nome(sp(p(P), sadv(adv(Adverbio)))) -->
    preposicao_do_sp(P, de),
    [Adverbio],
    { adverbio_termo_de_preposicao(Adverbio) }.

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

preposicao_do_sp(Preposicao, Preposicao), [Segunda] -->
    [Forma],
    { contracao(Forma, Preposicao, Segunda) }.
preposicao_do_sp(Forma, Lema) -->
    [Forma],
    { palavra(Forma, Lema, p, _) },
    \+ contracao_obrigatoria(Lema).

contracao_obrigatoria(Preposicao) -->
    [Seguinte],
    { contracao(_, Preposicao, Seguinte),
      Preposicao \== para,
      \+ artigo(Seguinte, um, _, _),
      Seguinte \== nós }.
