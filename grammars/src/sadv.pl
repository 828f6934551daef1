% =====================================================================
% SINTAGMA ADVERBIAL (SADV)
%
% sadv(Arvore): um advérbio, talvez precedido de um advérbio de grau.
%
%   sadv(adv(A))        sadv(adv(Grau), adv(A))
%
%   "ele chegou cedo"   -> sv,[v,[chegou] sadv,[adv,[cedo]]]
%   "ela canta muito bem" -> sv,[v,[canta] sadv,[adv,[muito] adv,[bem]]]
% =====================================================================

sadv(SADV) -->
    modificador_de_grau(Grau),
    adverbio_nucleo(Adverbio),
    { append(Grau, [Adverbio], Filhas),
      SADV =.. [sadv|Filhas] }.

adverbio_nucleo(adv(Forma)) -->
    [Forma],
    { Forma \== não,
      (   palavra(Forma, _, adv, _)
      ->  true
      ;   adjetivo_adverbial(Forma)
      ) }.

% Adjetivos que também servem de advérbio: "os pássaros voam alto".
adjetivo_adverbial(Forma) :-
    memberchk(Forma, [alto, baixo, rápido, direto, claro, sério, fundo,
                      forte, firme, junto]).

% ---------------------------------------------------------------------
% Advérbio de grau diante de um adjetivo ou de outro advérbio: muito,
% tão, bem, bastante, mais, menos, meio, e os advérbios em -mente.
%
%   "muito alto"         -> sadj,[adv,[muito] adj,[alto]]
%   "extremamente cedo"  -> sadv,[adv,[extremamente] adv,[cedo]]
% ---------------------------------------------------------------------

modificador_de_grau([]) -->
    [].
modificador_de_grau([adv(Forma)]) -->
    [Forma],
    { (   palavra(Forma, _, preadv, _)
      ->  true
      ;   palavra(Forma, _, adv, _),
          termina(Forma, mente)
      ) }.

% ---------------------------------------------------------------------
% Antes do verbo: um advérbio (já, sempre, nunca, também, ainda...) e a
% negação "não", nessa ordem. Sem sujeito expresso, um advérbio no
% começo pertence à oração (ver adjunto_inicial); aqui fica só o "não".
%
%   "o menino não comeu"      -> sv,[adv,[não] v,[comeu]]
%   "eu também não gosto"     -> sv,[sadv,[adv,[também]] adv,[não] v,[gosto]]
% ---------------------------------------------------------------------

antes_do_verbo(com_sujeito, Filhas) -->
    adverbio_pre_verbal(Adverbio),
    negacao(Negacao),
    { append(Adverbio, Negacao, Filhas) }.
antes_do_verbo(sem_sujeito, Negacao) -->
    negacao(Negacao).

adverbio_pre_verbal([]) -->
    [].
adverbio_pre_verbal([sadv(adv(Forma))]) -->
    [Forma],
    { (   memberchk(Forma, [já, sempre, nunca, jamais, também, ainda, só,
                            somente, apenas, quase, logo])
      ->  true
      ;   palavra(Forma, _, adv, _),
          termina(Forma, mente)
      ) }.

negacao([]) -->
    [].
negacao([adv(não)]) -->
    [não].
