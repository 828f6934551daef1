% =====================================================================
% ORAÇÃO (S)
%
% s(Arvore): o símbolo inicial, uma oração ou duas coordenadas. Uma
% oração é um sujeito (ou nenhum, nas orações sem sujeito expresso)
% seguido do sintagma verbal; antes do sujeito pode vir um advérbio, um
% SP ou uma oração adverbial que situa a oração toda, e depois do SV um
% gerúndio adjunto e uma oração adverbial (oracoes_adverbiais.pl). Uma
% pergunta com o termo interrogado à frente está em interrogativas.pl.
% Um SN sozinho é aceito quando tem uma oração relativa, como a resposta
% a uma pergunta ("o livro que eu li"): a árvore é o próprio SN. Sem ela
% ("o menino"), é um fragmento.
% O sujeito concorda com o verbo em número e pessoa: o SV recebe os
% traços c(Genero, Numero, Pessoa) do SN sujeito.
%
%   s(SN, SV)        s(SV)        s(SADV, SN, SV)        s(SP, SV)
%
%   "o menino dorme"  -> s,[sn,[det,[o] n,[menino]] sv,[v,[dorme]]]
%   "choveu"          -> s,[sv,[v,[choveu]]]
%   "ontem choveu"    -> s,[sadv,[adv,[ontem]] sv,[v,[choveu]]]
% =====================================================================

s(S) -->
    oracao(Primeira, _),
    oracoes_coordenadas(Primeira, S).
s(S) -->
    pergunta(S).
s(S) -->
    vocativo(Vocativo),
    adjunto_inicial(Inicio),
    sv(SV, c(_, _, Pessoa), sem_sujeito),
    { integer(Pessoa), Pessoa \== 3,
      \+ adverbio_do_sv([], Inicio),
      ultima_palavra(SV, Ultima) },
    adjuntos_finais(Ultima, Fim),
    { append([[Vocativo], Inicio, [SV], Fim], Filhas),
      S =.. [s|Filhas] }.
s(SN) -->
    sn(SN, _, sujeito),
    { sub_termo(Relativa, SN),
      compound(Relativa),
      functor(Relativa, orel, _), ! }.

oracao(S, Presenca) -->
    adjunto_inicial(Inicio),
    sujeito(Sujeito, Concordancia, Presenca),
    { \+ adverbio_do_sv(Sujeito, Inicio) },
    sv(SV, Concordancia, Presenca),
    { \+ tempo_depois_da_relativa(Sujeito, SV) },
    { ultima_palavra(SV, Ultima) },
    adjuntos_finais(Ultima, Fim),
    { append([Inicio, Sujeito, [SV], Fim], Filhas),
      S =.. [s|Filhas] }.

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
    sn_simples(SN, _, sujeito),
    { nome_sozinho(SN, Forma),
      palavra(Forma, _, np, _) }.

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

% Depois do SV: um gerúndio adjunto e uma oração adverbial, cada um
% talvez nenhum. Ultima é a última palavra do SV.
adjuntos_finais(Ultima, Filhas) -->
    gerundio_final(Ultima, Gerundio),
    oracao_adverbial_final(Adverbial),
    { append(Gerundio, Adverbial, Filhas) }.

gerundio_final(_, []) -->
    [].
gerundio_final(Ultima, [SV]) -->
    gerundio_adjunto(SV, Ultima).

oracao_adverbial_final([]) -->
    [].
oracao_adverbial_final([Oracao]) -->
    oracao_adverbial(Oracao, fim).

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
    conjuncao(Conjuncao, [e, ou, mas]),
    oracao(Segunda, com_sujeito).

% sujeito(Filhas, Concordancia, Presenca): o SN sujeito, ou nada.
sujeito([SN], Concordancia, com_sujeito) -->
    sn(SN, Concordancia, sujeito),
    { \+ ( SN = sn(pro(Forma)), interrogativa(Forma) ) }.
sujeito([], _, sem_sujeito) -->
    [].

% ---------------------------------------------------------------------
% Adjunto no começo da oração: um advérbio, um SP ou uma oração adverbial.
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

adjunto_inicial([]) -->
    [].
adjunto_inicial([SADV]) -->
    \+ determinante_seguinte,
    sadv(SADV),
    { \+ ( SADV = sadv(adv(Forma)), interrogativa(Forma) ),
      \+ ( adverbio_sozinho(SADV, Foco), foco(Foco) ) }.
adjunto_inicial([SP]) -->
    \+ [a],
    sp(SP, _).
adjunto_inicial([Oracao]) -->
    oracao_adverbial(Oracao, inicio).
adjunto_inicial([SADV]) -->
    sadv_de_distancia(SADV).

determinante_seguinte -->
    [Forma],
    { palavra(Forma, _, det, _) }.
