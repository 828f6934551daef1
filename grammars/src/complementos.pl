% =====================================================================
% COMPLEMENTOS DO VERBO PELA VALÊNCIA (comum a variantes do SV)
%
% complementos(Lema, Regra, Complementos, Anterior, Quadro)//: os
% complementos do verbo pleno Lema, segundo Quadro, um dos seus quadros
% (ver valencia/2).
%   Regra = estrita: só os quadros da tabela ("a menina gosta" não tem
%       análise: gostar pede um SP com "de");
%   Regra = livre: também sem complemento ou com objeto direto, como na
%       base; a tabela só diz que SPs são complementos.
%   Anterior: o último complemento (verbo, sn ou sp), para os adjuntos.
%
% O objeto indireto pode vir antes do direto ("deu à menina o livro"),
% e os dois SPs de um quadro em qualquer ordem. Um advérbio pode
% separar o verbo de um SP complemento ("gosto muito de café").
%
%   "ela tirou o livro da mochila"
%       -> complementos [sn,[det,[o] n,[livro]], sp,[p,[de] sn,[det,[a] n,[mochila]]]]
% =====================================================================

% depois_pela_valencia(Regra, Lema, Genero, Numero, Complementos,
%                     Predicativo, Adjuntos)//: o que segue o verbo pleno
% Lema: os complementos de um quadro, o predicativo do sujeito (um SADJ
% só sem complemento: "ela chegou atrasada", talvez nenhum) e os
% adjuntos, sem um SP do quadro esquecido entre os adjuntos. Cada
% estrutura põe o predicativo onde quer.
depois_pela_valencia(Regra, Lema, Genero, Numero, Complementos, Predicativo,
                     Adjuntos) -->
    complementos(Lema, Regra, Complementos, Anterior0, Quadro),
    predicativo_do_sujeito(Complementos, Lema, Genero, Numero, Predicativo,
                           Anterior0, Anterior),
    adjuntos(Anterior, Adjuntos),
    { \+ complemento_esquecido(Lema, Regra, Quadro, Complementos, Adjuntos) }.

complementos(Lema, Regra, Complementos, Anterior, Quadro) -->
    { quadro_pela_regra(Regra, Lema, Quadro) },
    preencher(Quadro, Lema, Complementos, Anterior).

quadro_pela_regra(estrita, Lema, Quadro) :-
    quadro(Lema, Quadro).
quadro_pela_regra(livre, Lema, Quadro) :-
    distinct(Quadro, ( quadro(Lema, Quadro) ; member(Quadro, [[], [sn]]) )).

preencher([], _, [], verbo) -->
    [].
preencher([sn], Lema, [SN], sn) -->
    objeto(Lema, SN).
preencher([sn], Lema, [], verbo) -->
    { transitivo(Lema),
      lacuna_preenchida(objeto) }.
preencher([sp(P)], _, Filhas, sp) -->
    sp_complemento(P, Filhas).
preencher([sn, sp(P)], Lema, [SN|Filhas], sp) -->
    objeto(Lema, SN),
    sp_complemento(P, Filhas).
% O objeto depois do SP é um SN pesado, não um pronome pessoal sozinho:
% "deu ao menino o livro", não "deu ao menino ele".
preencher([sn, sp(P)], Lema, [SP, SN], sn) -->
    { memberchk(P, [a, para]) },
    sp(SP, P),
    objeto(Lema, SN),
    { \+ pronome_pessoal_sozinho(SN) }.
preencher([sp(P1), sp(P2)], _, Filhas, sp) -->
    (   sp_complemento(P1, Filhas1), sp(SP2, P2)
    ;   sp_complemento(P2, Filhas1), sp(SP2, P1)
    ),
    { append(Filhas1, [SP2], Filhas) }.

% O objeto direto; um SN que também pode ser adjunto de tempo ("tocou a
% noite toda") é lido como adjunto.
objeto(Lema, SN, S0, S) :-
    objeto_direto(Lema, [SN], sn, S0, S),
    \+ sn(_, _, adjunto, S0, S).

pronome_pessoal_sozinho(sn(pro(Forma))) :-
    palavra(Forma, Lema, pro, _),
    memberchk(Lema, [eu, tu, ele, nós, vós, você]), !.

% Um SP complemento, talvez depois de um advérbio.
sp_complemento(P, [SP]) -->
    sp(SP, P).
sp_complemento(P, [SADV, SP]) -->
    \+ assim_correlativo,
    sadv(SADV),
    sp(SP, P).

% ---------------------------------------------------------------------
% Um SP que o verbo rege não fica como adjunto, nem dentro do objeto:
% se o verbo tem um quadro com esse SP a mais, é esse o quadro. Assim
% "eu gosto de café" tem o SP como complemento, e "tirou o livro da
% mochila" não lê "da mochila" dentro do SN.
%
% complemento_esquecido(Lema, Regra, Quadro, Complementos, Adjuntos)
% ---------------------------------------------------------------------

complemento_esquecido(Lema, Regra, Quadro, Complementos, Adjuntos) :-
    primeiro_sp_depois(Complementos, Adjuntos, SP),
    preposicao_da_arvore(SP, P),
    quadro_pela_regra(Regra, Lema, Maior),
    acrescenta_sp(Quadro, P, Maior), !.

% O SP logo depois dos complementos (talvez depois de um advérbio), ou o
% SP no fim do objeto direto quando ele é o último complemento.
primeiro_sp_depois(_, Adjuntos, SP) :-
    (   Adjuntos = [SP|_]
    ;   Adjuntos = [SADV, SP|_],
        functor(SADV, sadv, _)
    ),
    functor(SP, sp, _).
primeiro_sp_depois(Complementos, _, SP) :-
    last(Complementos, SN),
    functor(SN, sn, _),
    SN =.. [sn|Filhas],
    last(Filhas, SP),
    functor(SP, sp, _).

% A preposição de um SP; a de dois SPs coordenados ("de café e de chá",
% "assim na terra como no céu") é a do primeiro.
preposicao_da_arvore(SP, Lema) :-
    arg(1, SP, Primeira),
    (   Primeira = p(Forma)
    ->  (   palavra(Forma, Lema0, p, _)
        ->  Lema = Lema0
        ;   Lema = Forma
        )
    ;   functor(Primeira, sp, _)
    ->  preposicao_da_arvore(Primeira, Lema)
    ;   functor(Primeira, conj, _),
        arg(2, SP, Segunda),
        preposicao_da_arvore(Segunda, Lema)
    ).

acrescenta_sp(Quadro, P, Maior) :-
    append(Quadro, [sp(P)], Maior).
acrescenta_sp([sp(P1)], P, [sp(P), sp(P1)]).
