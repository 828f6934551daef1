% =====================================================================
% PERGUNTAS COM O TERMO INTERROGADO À FRENTE
%
% pergunta(Arvore)//: o termo interrogado (um SN, um SP ou um SADV com
% uma palavra interrogativa) abre a oração e é filho dela, como o
% adjunto no começo da oração; o resto é uma oração a que falta esse
% termo: o objeto ("o que você disse"), o predicativo ("como você
% está", "qual é o seu nome"), o termo de uma preposição ("com quem
% você falou") ou um adjunto ("onde você mora"). O sujeito pode vir
% depois do verbo ("onde está o livro"). Um SN interrogativo sujeito
% fica no lugar do sujeito ("o que aconteceu", "quantas pessoas
% vieram"). "qual" e "quais" perguntam também sem verbo: "qual o seu
% nome" -> s,[sn,[pro,[qual]] sn,[det,[o] det,[seu] n,[nome]]].
%
%   "o que você disse"
%       -> s,[sn,[pro,[o que]] sn,[pro,[você]] sv,[v,[disse]]]
%   "onde está o livro"
%       -> s,[sadv,[adv,[onde]] sv,[vl,[está]] sn,[det,[o] n,[livro]]]
%   "com quem você falou"
%       -> s,[sp,[p,[com] sn,[pro,[quem]]] sn,[pro,[você]] sv,[v,[falou]]]
%
% O lugar que o termo deixou vazio é achado assim: uma lacuna, uma
% palavra que o léxico lê como pronome ('<sn>') ou advérbio ('<adv>'),
% é posta depois de um verbo da oração, e a oração é analisada com ela
% no lugar do termo; depois, a lacuna (com a preposição que a
% acompanha, no SP) sai da árvore. Árvores iguais vindas de lugares
% diferentes da lacuna contam uma vez só.
% =====================================================================

pergunta(Arvore, Palavras0, Palavras) :-
    distinct(Arvore, pergunta_analisada(Arvore, Palavras0, Palavras)).

pergunta_analisada(s(SN, SV), Palavras0, Palavras) :-
    phrase(( sn_interrogativo(SN, Concordancia),
             sv(SV, Concordancia, com_sujeito) ), Palavras0, Palavras),
    \+ ser_com_sn(SV),
    \+ quantia_com_objeto(SN, SV).
pergunta_analisada(s(sn(pro(Forma)), SN), Palavras0, Palavras) :-
    phrase(( [Forma],
             { memberchk(Forma-Numero, [qual-sg, quais-pl]) },
             sn(SN, c(_, Numero, _), sujeito) ), Palavras0, Palavras).
% Um nome comum sozinho, sem determinante, não é o sujeito da pergunta:
% em "quem espera sempre alcança", "espera" é o verbo (como nas
% relativas, nome_comum_sozinho/1).
pergunta_analisada(Arvore, Palavras0, Palavras) :-
    termo_interrogativo(Termo, Lacuna, Palavras0, Palavras1),
    com_lacuna(Lacuna, Palavras1, Palavras2),
    oracao_interrogada(Filhas0, _, Lacuna, Palavras2, Palavras),
    \+ ( Filhas0 = [Sujeito, _], nome_comum_sozinho(Sujeito) ),
    \+ sujeito_possivel(Termo, Filhas0, Palavras1, Palavras),
    lacuna_inteira(Lacuna, Filhas0),
    maplist(sem_lacuna(Lacuna), Filhas0, Filhas),
    \+ ( Lacuna = [_, '<sn>'], Filhas = [SV], ser_com_sn(SV) ),
    Arvore =.. [s, Termo|Filhas].

% A lacuna e a preposição que entrou com ela formam um SP: a preposição
% não é lida como outra palavra ("para onde ir" não tem o verbo parar).
lacuna_inteira([_], _) :- !.
lacuna_inteira(Lacuna, Arvores) :-
    member(Arvore, Arvores),
    sub_termo(SP, Arvore),
    compound(SP),
    functor(SP, sp, _),
    folhas(SP, Lacuna), !.

% Um SN interrogativo à frente de uma oração sem sujeito, quando pode ser
% o sujeito dela, é o sujeito (a primeira regra): "quem chegou" tem uma
% análise só; "que horas são" tem o interrogativo como predicativo.
sujeito_possivel(Termo, [SV], Palavras0, Palavras) :-
    functor(Termo, sn, _),
    functor(SV, sv, _),
    concordancia_do_termo(Termo, Concordancia),
    phrase(sv(_, Concordancia, com_sujeito), Palavras0, Palavras), !.

concordancia_do_termo(sn(pro(o, que)), c(m, sg, 3)).
concordancia_do_termo(SN, c(Genero, Numero, 3)) :-
    SN =.. [sn, pro(Forma)|_],
    pronome_interrogativo(Forma, Genero, Numero).
concordancia_do_termo(SN, c(Genero, Numero, 3)) :-
    SN =.. [sn, det(Forma)|_],
    determinante_interrogativo(Forma, Genero, Numero).

% Com ser e um SN, o interrogativo é o predicativo e o SN o sujeito:
% "qual é o seu nome", "quem é você". Com um SP à frente, o SN depois de
% ser é o sujeito, não o predicativo de um sujeito oculto: "de quem é o
% carro", "para quem é o presente".
ser_com_sn(SV) :-
    sub_termo(vl(Forma), SV),
    palavra(Forma, ser, v, _),
    sub_termo(SN, SV),
    compound(SN),
    functor(SN, sn, _), !.

% "quanto" sozinho, a quantia, não é o sujeito de um verbo com objeto
% direto: em "quanto custa o carro" é o complemento, e o SN o sujeito.
quantia_com_objeto(sn(pro(quanto)), SV) :-
    objeto_no_sv(SV).

objeto_no_sv(SV) :-
    SV =.. [_|Filhas],
    member(Filha, Filhas),
    compound(Filha),
    (   functor(Filha, sn, _)
    ->  true
    ;   functor(Filha, v_bar, _),
        objeto_no_sv(Filha)
    ), !.

sub_termo(Arvore, Arvore).
sub_termo(Sub, Arvore) :-
    compound(Arvore),
    Arvore =.. [_|Filhas],
    member(Filha, Filhas),
    sub_termo(Sub, Filha).

% ---------------------------------------------------------------------
% O termo interrogado e a lacuna que ele deixa.
% ---------------------------------------------------------------------

termo_interrogativo(SN, ['<sn>']) -->
    sn_interrogativo(SN, _).
termo_interrogativo(sp(p(P), SN), [P, '<sn>']) -->
    [P],
    { preposicao_interrogada(P) },
    sn_interrogativo(SN, _).
termo_interrogativo(sp(p(P), SADV), [P, '<sn>']) -->
    [P, onde],
    { memberchk(P, [de, para, por]),
      adverbio_interrogativo(onde, SADV) }.
termo_interrogativo(sp(p(P), SADV), [P, '<sn>']) -->
    [P, quando],
    { memberchk(P, [até, desde]),
      adverbio_interrogativo(quando, SADV) }.
termo_interrogativo(SADV, ['<adv>']) -->
    [Forma],
    { memberchk(Forma, [onde, aonde, quando, como]),
      adverbio_interrogativo(Forma, SADV) }.
termo_interrogativo(sp(p(por), sn(pro(que))), ['<adv>']) -->
    [por, que].

% O SADV do advérbio interrogativo, com a estrutura de SADV da gramática
% (um adv_bar nas variantes que o têm).
adverbio_interrogativo(Forma, SADV) :-
    (   once(phrase(sadv(SADV0), [Forma]))
    ->  SADV = SADV0
    ;   SADV = sadv(adv(Forma))
    ).

preposicao_interrogada(P) :-
    memberchk(P, [a, com, de, em, para, por, sobre, contra, sem, até]).

% SN interrogativo: "o que", "quem", "qual", "quais", "quanto(s)",
% "quanta(s)", sozinhos ou antes do nome ("que livro", "quantos anos"),
% e "qual" ou "quais" seguido de um SP com "de" ("qual deles").
sn_interrogativo(sn(pro(o, que)), c(m, sg, 3)) -->
    [o, que].
sn_interrogativo(sn(pro(Forma)), c(Genero, Numero, 3)) -->
    [Forma],
    { pronome_interrogativo(Forma, Genero, Numero) },
    \+ nome_seguinte(Forma).
sn_interrogativo(SN, c(Genero, Numero, 3)) -->
    [Forma],
    { memberchk(Forma, [qual, quais]),
      pronome_interrogativo(Forma, Genero, Numero) },
    sp_do_nome(SP),
    { SN = sn(pro(Forma), SP) }.
sn_interrogativo(SN, c(Genero, Numero, 3)) -->
    [Forma],
    { determinante_interrogativo(Forma, Genero, Numero) },
    nome(Nome, Genero, Numero),
    adjetivos_pospostos(Depois, Genero, Numero),
    { SN =.. [sn, det(Forma), Nome|Depois] }.

% Antes de um nome, qual, quanto e que são determinantes: "quantas
% pessoas vieram".
nome_seguinte(Forma) -->
    { Forma \== quem },
    [Seguinte],
    { palavra(Seguinte, _, n, _) }.

% ---------------------------------------------------------------------
% Pergunta indireta: depois de um verbo de saber, dizer ou perguntar, uma
% pergunta com um advérbio interrogativo (onde, aonde, como, por que, ou
% com uma preposição: "de onde") é o complemento do verbo e fecha a frase.
% A árvore é a da pergunta, filha do SV. Com "quando", a oração
% adverbial já dá a leitura ("eu vi quando ele chegou").
%
%   "você sabe onde ele mora"
%       -> sv,[v,[sabe] s,[sadv,[adv,[onde]] sn,[pro,[ele]] sv,[v,[mora]]]]
% ---------------------------------------------------------------------

pergunta_indireta(Lema, Arvore, Palavras0, []) :-
    verbo_de_pergunta_indireta(Lema),
    abre_pergunta_indireta(Palavras0),
    pergunta(Arvore, Palavras0, []).
% Com "quem" e "o que", a pergunta só quando as palavras não formam a
% relativa sem nome, que já é o objeto ("não sei o que ele disse" tem
% uma análise): "não sei quem é" -> sv,[adv,[não] v,[sei]
% s,[sn,[pro,[quem]] sv,[vl,[é]]]].
pergunta_indireta(Lema, Arvore, Palavras0, []) :-
    verbo_de_pergunta_indireta(Lema),
    abre_pergunta_ou_relativa(Palavras0),
    \+ phrase(sn(_, _, objeto), Palavras0),
    pergunta(Arvore, Palavras0, []).
% A pergunta no infinitivo, sem sujeito: "ninguém sabe onde ficar" ->
% sv,[v,[sabe] s,[sadv,[adv,[onde]] sv,[v,[ficar]]]], "não sabe qual
% escolher", "decidiu para onde ir".
pergunta_indireta(Lema, Arvore, Palavras0, []) :-
    verbo_de_pergunta_indireta(Lema),
    abre_pergunta_no_infinitivo(Palavras0),
    \+ phrase(sn(_, _, objeto), Palavras0),
    \+ phrase(sp(_, _), Palavras0),
    distinct(Arvore, pergunta_no_infinitivo(Arvore, Palavras0)).

% Com ter e haver, "o que" e o infinitivo são o que há para fazer: "não
% tem o que fazer" -> sv,[adv,[não] v,[tem] s,[sn,[pro,[o que]]
% sv,[v,[fazer]]]], "não há o que dizer".
pergunta_indireta(Lema, Arvore, Palavras0, []) :-
    memberchk(Lema, [ter, haver]),
    Palavras0 = [o, que, _|_],
    \+ phrase(sn(_, _, objeto), Palavras0),
    distinct(Arvore, pergunta_no_infinitivo(Arvore, Palavras0)).

pergunta_no_infinitivo(s(Termo, SV), Palavras0) :-
    termo_interrogativo(Termo, Lacuna, Palavras0, Palavras1),
    com_lacuna(Lacuna, Palavras1, Palavras2),
    phrase(sv_infinitivo(SV0), Palavras2),
    lacuna_inteira(Lacuna, [SV0]),
    sem_lacuna(Lacuna, SV0, SV).

abre_pergunta_ou_relativa([quem|_]) :- !.
abre_pergunta_ou_relativa([o, que|_]).

% "como" com um infinitivo já é um SP ("sabia como agir"), e "quando" a
% oração adverbial ("não sabe quando voltar").
abre_pergunta_no_infinitivo([Forma|_]) :-
    memberchk(Forma, [onde, aonde, quem, qual, quais, quanto,
                      quanta, quantos, quantas]), !.
abre_pergunta_no_infinitivo([o, que|_]) :- !.
abre_pergunta_no_infinitivo(Palavras) :-
    abre_pergunta_indireta(Palavras),
    Palavras = [Preposicao|_],
    preposicao(Preposicao).

abre_pergunta_indireta([Forma|_]) :-
    memberchk(Forma, [onde, aonde, como, qual, quais, quanto, quanta,
                      quantos, quantas]), !.
abre_pergunta_indireta([por, que|_]) :- !.
abre_pergunta_indireta([Preposicao, onde|_]) :-
    memberchk(Preposicao, [de, para, por]), !.
abre_pergunta_indireta([Preposicao, Palavra|_]) :-
    preposicao(Preposicao),
    memberchk(Palavra, [quem, que, qual, quais, quanto, quanta, quantos,
                        quantas]).

verbo_de_pergunta_indireta(Lema) :-
    verbo_de_completiva(Lema, Modo),
    Modo \== subjuntivo, !.
verbo_de_pergunta_indireta(Lema) :-
    memberchk(Lema, [perguntar, ensinar, decidir, informar, entender,
                     explicar, imaginar, mostrar, indagar, questionar,
                     investigar, compreender, discutir, ignorar, definir,
                     avaliar]).

% As palavras que abrem uma pergunta.
interrogativa(Forma) :-
    memberchk(Forma, [quem, que, qual, quais, quanto, quanta, quantos,
                      quantas, onde, aonde, como, quando]).

pronome_interrogativo(quem, _, sg).
pronome_interrogativo(que, m, sg).
pronome_interrogativo(qual, _, sg).
pronome_interrogativo(quais, _, pl).
pronome_interrogativo(quanto, m, sg).
pronome_interrogativo(quantos, m, pl).
pronome_interrogativo(quantas, f, pl).

determinante_interrogativo(que, _, _).
determinante_interrogativo(qual, _, sg).
determinante_interrogativo(quais, _, pl).
determinante_interrogativo(quanto, m, sg).
determinante_interrogativo(quanta, f, sg).
determinante_interrogativo(quantos, m, pl).
determinante_interrogativo(quantas, f, pl).

% ---------------------------------------------------------------------
% A oração a que falta o termo: sujeito (ou nenhum) e SV, ou o SV e o
% sujeito logo depois dos verbos ("onde está o livro", "quanto custa
% isso"). É uma pergunta: sem sujeito, o verbo não está no imperativo.
% ---------------------------------------------------------------------

oracao_interrogada(Filhas, Concordancia, _) -->
    sujeito(Sujeito, Concordancia, Presenca),
    sv(SV, Concordancia, tempos(Presenca, [pri, pii, ifi, pmp, fti, cni])),
    { append(Sujeito, [SV], Filhas) }.
oracao_interrogada([SV, SN], Concordancia, Lacuna) -->
    sv(SV, Concordancia, com_sujeito),
    { so_verbos(SV, Lacuna) },
    sn(SN, Concordancia, sujeito),
    { \+ tem_lacuna(SN) }.

% Com o sujeito depois do verbo, o SV tem só os verbos (a negação, um
% pronome átono) e a lacuna: "a que horas começa o filme". A única
% preposição é a da lacuna: em "de quem é a culpa", "a" não é o
% predicativo de "é" com o sujeito "culpa".
so_verbos(SV, Lacuna) :-
    folhas(SV, Folhas),
    forall(member(Palavra, Folhas),
           (   memberchk(Palavra, ['<sn>', '<adv>', não, se])
           ;   memberchk(Palavra, Lacuna)
           ;   palavra(Palavra, _, v, _)
           )).

% A lacuna entra depois de uma palavra que pode ser verbo.
com_lacuna(Lacuna, Palavras0, Palavras) :-
    append(Antes, Depois, Palavras0),
    Antes = [_|_],
    once(( member(Palavra, Antes), palavra(Palavra, _, v, _) )),
    lugar_da_lacuna(Lacuna, Antes),
    append([Antes, Lacuna, Depois], Palavras).

% O SN sem preposição (objeto ou predicativo) falta logo depois de um
% verbo que pode ter objeto direto (valencia.pl) ou de um verbo de
% ligação: "quem chegaram ontem" não tem análise.
lugar_da_lacuna(['<sn>'], Antes) :- !,
    last(Antes, Verbo),
    once(( palavra(Verbo, Lema, v, _),
           ( transitivo(Lema) ; copula(Lema) ; objeto_sem_preposicao(Lema) ) )).
lugar_da_lacuna(_, _).

% A árvore sem a lacuna: sai cada constituinte cujas palavras são só a
% lacuna e a preposição que entrou com ela.
sem_lacuna(_, Arvore, Arvore) :-
    atomic(Arvore), !.
sem_lacuna(Lacuna, Arvore0, Arvore) :-
    Arvore0 =.. [Rotulo|Filhas0],
    exclude(so_lacuna(Lacuna), Filhas0, Filhas1),
    maplist(sem_lacuna(Lacuna), Filhas1, Filhas),
    Arvore =.. [Rotulo|Filhas].

so_lacuna(Lacuna, Arvore) :-
    compound(Arvore),
    tem_lacuna(Arvore),
    folhas(Arvore, Folhas),
    subtract(Folhas, Lacuna, []).

tem_lacuna(Arvore) :-
    folhas(Arvore, Folhas),
    ( memberchk('<sn>', Folhas) ; memberchk('<adv>', Folhas) ), !.

folhas(Arvore, [Arvore]) :-
    atomic(Arvore), !.
folhas(Arvore, Folhas) :-
    Arvore =.. [_|Filhas],
    maplist(folhas, Filhas, Listas),
    append(Listas, Folhas).

% As lacunas como palavras do léxico (lexico/4).
lacuna('<sn>', lacuna, pro, t(_, _, _, _)).
lacuna('<adv>', lacuna, adv, t(_, _, _, _)).
