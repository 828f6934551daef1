% =====================================================================
% SINTAGMA ADVERBIAL (SADV) EM X-BARRA
%
% sadv(Arvore): o advérbio projeta um nível intermediário, adv_bar, que
% reúne o advérbio e o seu complemento; o advérbio de grau fica fora
% dele, como especificador do SADV. (Que palavras são advérbios e o
% grau estão em sadv_comum.pl.)
%
%   sadv -> (advérbio de grau) adv_bar
%   adv_bar -> adv (sp)
%
%   "ele chegou cedo"
%       -> sv,[v,[chegou] sadv,[adv_bar,[adv,[cedo]]]]
%   "ela canta muito bem"
%       -> sv,[v,[canta] sadv,[adv,[muito] adv_bar,[adv,[bem]]]]
%   "ela mora perto da escola"
%       -> sv,[v,[mora] sadv,[adv_bar,[adv,[perto] sp,[p,[de] sn,[det,[a] n,[escola]]]]]]
% =====================================================================

sadv(SADV) -->
    modificador_de_grau(Grau),
    adv_bar(Grau, Barra),
    { Barra =.. [adv_bar, Adverbio|_],
      grau_possivel(Grau, Adverbio) },
    segundo_termo(Grau, Adverbio, Comparacao),
    { append([Grau, [Barra], Comparacao], Filhas),
      SADV =.. [sadv|Filhas] },
    \+ quantidade_aproximada(Grau, Barra, Comparacao).

% A distância no tempo é o especificador do SADV: "um ano depois"
%   -> sadv,[sn,[det,[um] n,[ano]] adv_bar,[adv,[depois]]]
sadv_de_distancia(sadv(SN, Barra)) -->
    distancia_no_tempo(SN),
    adv_bar([], Barra),
    { Barra =.. [adv_bar, adv(Adverbio)|_],
      adverbio_de_distancia(Adverbio) }.

adv_bar(Grau, Barra) -->
    adverbio_nucleo(Adverbio),
    complemento_do_adverbio(Grau, Adverbio, Complemento),
    { Barra =.. [adv_bar, Adverbio|Complemento] }.

% ---------------------------------------------------------------------
% Complemento do advérbio: os advérbios de lugar e de tempo que regem
% "de" levam o SP dentro do adv_bar, como o verbo leva o objeto. Um SP
% com "de" logo depois de um deles é sempre o seu complemento.
%
%   "ele chegou antes de mim"
%       -> sadv,[adv_bar,[adv,[antes] sp,[p,[de] sn,[pro,[mim]]]]]
%   "o gato está muito perto da porta"
%       -> sadv,[adv,[muito] adv_bar,[adv,[perto] sp,[p,[de] sn,[det,[a] n,[porta]]]]]
%
% Um advérbio de grau sozinho ("muito") não é seguido de outro advérbio:
% "trabalhou muito cedo" é um SADV só, com "muito" de grau.
% ---------------------------------------------------------------------

complemento_do_adverbio(_, adv(Forma), [SP]) -->
    { adverbio_com_complemento(Forma) },
    sp(SP, de).
complemento_do_adverbio(Grau, adv(Forma), []) -->
    \+ complemento_seguinte(Forma),
    \+ adverbio_depois_do_grau(Grau, Forma).

complemento_seguinte(Forma) -->
    { adverbio_com_complemento(Forma) },
    preposicao_do_sp(_, de).

adverbio_depois_do_grau([], Forma) -->
    { palavra(Forma, _, preadv, _) },
    (   modificador_de_grau([_])
    ;   adverbio_nucleo(Adverbio),
        { grau_possivel([grau], Adverbio) }
    ).

% O advérbio e o SP que ele rege, termo de uma preposição ("para depois
% da eleição", sp.pl): o SADV com o SP no adv_bar.
sadv_com_termo(sadv(Barra)) -->
    adv_bar([], Barra),
    { Barra = adv_bar(_, _) }.

adverbio_que_rege_de(Forma) :-
    adverbio_com_complemento(Forma).

% "prestes" e o infinitivo com "a" que ele rege, no adv_bar: "está
% prestes a terminar" -> sadv,[adv_bar,[adv,[prestes] sp,[p,[a] sv,[...]]]].
sadv_com_infinitivo(sadv(adv_bar(adv(prestes), sp(p(a), SV)))) -->
    [prestes, a],
    sv_infinitivo(SV).

% No começo da oração, um advérbio de foco com o advérbio de tempo ou de
% lugar que ele realça, como "quase" com "sempre": "só depois o governo
% reagiu" -> s,[sadv,[adv,[só] adv_bar,[adv,[depois]]] sn,[...] sv,[...]].
sadv_de_foco_inicial(sadv(adv(Foco), adv_bar(adv(Adverbio)))) -->
    [Foco, Adverbio],
    { foco_de_adverbio(Foco),
      adverbio_realcado(Adverbio) }.

adverbio_com_complemento(Forma) :-
    memberchk(Forma, [perto, longe, antes, depois, dentro, fora, atrás,
                      acima, abaixo, embaixo, além, diante, através]).

% ---------------------------------------------------------------------
% Antes do verbo: um SADV (já, sempre, nunca, também, ainda...) e a
% negação, nessa ordem. O "não" também é um SADV: modifica o SV como os
% outros advérbios. "quase" serve de grau aos advérbios de frequência
% ("quase sempre", "quase nunca").
%
%   "o menino não comeu"
%       -> sv,[sadv,[adv_bar,[adv,[não]]] v,[comeu]]
%   "ele quase sempre chega cedo"
%       -> sv,[sadv,[adv,[quase] adv_bar,[adv,[sempre]]] v,[chega] sadv,[adv_bar,[adv,[cedo]]]]
% ---------------------------------------------------------------------

antes_do_verbo(com_sujeito, Filhas) -->
    adverbio_depois_do_sujeito(Adverbio),
    negacao(Negacao),
    { append(Adverbio, Negacao, Filhas) }.
antes_do_verbo(sem_sujeito, Filhas) -->
    adverbio_pre_verbal(Adverbio),
    negacao(Negacao),
    { append(Adverbio, Negacao, Filhas) }.
antes_do_verbo(tempos(Presenca, _), Filhas) -->
    antes_do_verbo(Presenca, Filhas).

adverbio_pre_verbal([]) -->
    [].
adverbio_pre_verbal([sadv(adv_bar(adv(Forma)))]) -->
    [Forma],
    { adverbio_antes_do_verbo(Forma) },
    \+ tarde_ou_cedo(Forma).
adverbio_pre_verbal([sadv(adv(quase), adv_bar(adv(Forma)))]) -->
    [quase, Forma],
    { memberchk(Forma, [sempre, nunca]) }.
adverbio_pre_verbal([sadv(adv_bar(adv(Locucao)))]) -->
    [Primeira, mesmo],
    { memberchk(Primeira, [até, nem]),
      atomic_list_concat([Primeira, mesmo], ' ', Locucao) }.

% Depois do sujeito, também um advérbio de tempo ("ele agora trabalha").
adverbio_depois_do_sujeito(Adverbio) -->
    adverbio_pre_verbal(Adverbio).
adverbio_depois_do_sujeito([sadv(adv_bar(adv(Forma)))]) -->
    [Forma],
    { tempo_antes_do_verbo(Forma) }.
adverbio_depois_do_sujeito([sadv(adv_bar(adv(Forma)))]) -->
    [Forma],
    { grau_antes_do_verbo(Forma) }.
% "mais tarde", "mais cedo": "o presidente mais tarde negou a
% informação" -> sv,[sadv,[adv,[mais] adv,[tarde]] v,[negou] sn,[...]].
adverbio_depois_do_sujeito([sadv(adv(mais), adv_bar(adv(Forma)))]) -->
    [mais, Forma],
    { memberchk(Forma, [tarde, cedo]) }.
% "enquanto isso", que liga a oração à anterior: "a polícia enquanto isso
% procura os suspeitos".
adverbio_depois_do_sujeito([sadv(adv_bar(adv('enquanto isso')))]) -->
    [enquanto, isso].

negacao([]) -->
    [].
negacao([sadv(adv_bar(adv(não)))]) -->
    [não].

% O advérbio de foco antes de um SN (foco/1, em sadv_comum.pl).
%   "só maria sabe" -> sn,[sadv,[adv_bar,[adv,[só]]] n,[maria]]
adverbio_de_foco(sadv(adv_bar(adv(Forma)))) -->
    [Forma],
    { foco(Forma) }.
adverbio_de_foco(sadv(adv_bar(adv(Locucao)))) -->
    [Primeira, mesmo],
    { memberchk(Primeira, [até, nem]),
      atomic_list_concat([Primeira, mesmo], ' ', Locucao) }.

