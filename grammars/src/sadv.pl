% =====================================================================
% SINTAGMA ADVERBIAL (SADV)
%
% sadv(Arvore): um advérbio, talvez precedido de um advérbio de grau.
% Esta parte é a estrutura do SADV e os advérbios antes do verbo; as
% peças que não dependem dela (que palavras são advérbios, o grau) estão
% em sadv_comum.pl.
%
%   sadv(adv(A))        sadv(adv(Grau), adv(A))
%   sadv(adv(Grau), adv(A), conj(que), SN)     (a comparação)
%   sadv(SN, adv(A))    (a distância no tempo, no começo da oração: "um ano depois")
%
%   "ele chegou cedo"   -> sv,[v,[chegou] sadv,[adv,[cedo]]]
%   "ela canta muito bem" -> sv,[v,[canta] sadv,[adv,[muito] adv,[bem]]]
%   "corre mais rápido que eu"
%       -> sv,[v,[corre] sadv,[adv,[mais] adv,[rápido] conj,[que] sn,[pro,[eu]]]]
% =====================================================================

sadv(SADV) -->
    modificador_de_grau(Grau),
    adverbio_nucleo(Adverbio),
    { grau_possivel(Grau, Adverbio) },
    segundo_termo(Grau, Adverbio, Comparacao),
    { append([Grau, [Adverbio], Comparacao], Filhas),
      SADV =.. [sadv|Filhas] },
    \+ quantidade_aproximada(Grau, Adverbio, Comparacao).

% A distância no tempo, no começo da oração: "um ano depois ele voltou";
% o SP com "de" que o advérbio rege vem dentro do SADV ("uma semana
% antes do casamento").
sadv_de_distancia(SADV) -->
    distancia_no_tempo(SN),
    [Adverbio],
    { adverbio_de_distancia(Adverbio) },
    termo_da_distancia(Termo),
    { SADV =.. [sadv, SN, adv(Adverbio)|Termo] }.

% No começo da oração, também o advérbio de lugar ou de tempo com o SP
% que ele rege, sem a distância: "depois do jogo o time voltou" ->
% s,[sadv,[adv,[depois] sp,[p,[de] sn,[det,[o] n,[jogo]]]] sn,[...] sv,[...]].
% Depois do verbo, o advérbio e o SP ficam lado a lado.
sadv_de_distancia(sadv(adv(Adverbio), SP)) -->
    [Adverbio],
    { adverbio_com_termo(Adverbio) },
    sp(SP, de).

% O advérbio e o SP que ele rege, termo de uma preposição ("para depois
% da eleição", sp.pl), com a estrutura de SADV da gramática.
sadv_com_termo(sadv(adv(Adverbio), SP)) -->
    [Adverbio],
    { adverbio_com_termo(Adverbio) },
    sp(SP, de).

adverbio_que_rege_de(Forma) :-
    adverbio_com_termo(Forma).

% "prestes" e o infinitivo com "a" que ele rege, predicativo de "estar":
% "a obra está prestes a terminar" -> sv,[vl,[está] sadv,[adv,[prestes]
% sp,[p,[a] sv,[v,[terminar]]]]].
sadv_com_infinitivo(sadv(adv(prestes), sp(p(a), SV))) -->
    [prestes, a],
    sv_infinitivo(SV).

% No começo da oração, um advérbio de foco com o advérbio de tempo ou de
% lugar que ele realça: "só depois o governo reagiu" -> s,[sadv,[adv,[só]
% adv,[depois]] sn,[...] sv,[...]], "ainda hoje", "também aqui".
sadv_de_foco_inicial(sadv(adv(Foco), adv(Adverbio))) -->
    [Foco, Adverbio],
    { foco_de_adverbio(Foco),
      adverbio_realcado(Adverbio) }.

termo_da_distancia([]) -->
    [].
termo_da_distancia([SP]) -->
    sp(SP, de).

adverbio_com_termo(Forma) :-
    memberchk(Forma, [depois, antes, atrás, perto, longe, dentro, fora,
                      acima, abaixo, embaixo, diante]).

% ---------------------------------------------------------------------
% Antes do verbo: um advérbio (já, sempre, nunca, também, ainda, só...)
% e a negação "não", nessa ordem, com sujeito ou sem ele. Sem sujeito
% expresso, um desses advérbios logo antes do verbo é do SV, não um
% adjunto da oração (ver oracao//2).
%
%   "o menino não comeu"      -> sv,[adv,[não] v,[comeu]]
%   "eu também não gosto"     -> sv,[sadv,[adv,[também]] adv,[não] v,[gosto]]
%   "agora só como frutas"    -> s,[sadv,[adv,[agora]] sv,[sadv,[adv,[só]] v,[como] sn,[n,[frutas]]]]
%   "ele quase nunca sai"     -> sv,[sadv,[adv,[quase] adv,[nunca]] v,[sai]]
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
adverbio_pre_verbal([sadv(adv(Forma))]) -->
    [Forma],
    { adverbio_antes_do_verbo(Forma) },
    \+ tarde_ou_cedo(Forma).
% "quase" de grau dos advérbios de frequência: "ele quase nunca sai".
adverbio_pre_verbal([sadv(adv(quase), adv(Forma))]) -->
    [quase, Forma],
    { memberchk(Forma, [sempre, nunca]) }.
adverbio_pre_verbal([sadv(adv(Locucao))]) -->
    [Primeira, mesmo],
    { memberchk(Primeira, [até, nem]),
      atomic_list_concat([Primeira, mesmo], ' ', Locucao) }.

% Depois do sujeito, também um advérbio de tempo ("ele agora trabalha");
% sem sujeito, ele é o adjunto do começo da oração ("ontem choveu").
adverbio_depois_do_sujeito(Adverbio) -->
    adverbio_pre_verbal(Adverbio).
adverbio_depois_do_sujeito([sadv(adv(Forma))]) -->
    [Forma],
    { tempo_antes_do_verbo(Forma) }.
adverbio_depois_do_sujeito([sadv(adv(Forma))]) -->
    [Forma],
    { grau_antes_do_verbo(Forma) }.
% "mais tarde", "mais cedo": "o presidente mais tarde negou a
% informação" -> sv,[sadv,[adv,[mais] adv,[tarde]] v,[negou] sn,[...]].
adverbio_depois_do_sujeito([sadv(adv(mais), adv(Forma))]) -->
    [mais, Forma],
    { memberchk(Forma, [tarde, cedo]) }.
% "enquanto isso", que liga a oração à anterior: "a polícia enquanto isso
% procura os suspeitos".
adverbio_depois_do_sujeito([sadv(adv('enquanto isso'))]) -->
    [enquanto, isso].

negacao([]) -->
    [].
negacao([adv(não)]) -->
    [não].

% O advérbio de foco antes de um SN (foco/1, em sadv_comum.pl).
%   "só maria sabe" -> sn,[sadv,[adv,[só]] n,[maria]]
adverbio_de_foco(sadv(adv(Forma))) -->
    [Forma],
    { foco(Forma) }.
adverbio_de_foco(sadv(adv(Locucao))) -->
    [Primeira, mesmo],
    { memberchk(Primeira, [até, nem]),
      atomic_list_concat([Primeira, mesmo], ' ', Locucao) }.

