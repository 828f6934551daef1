% =====================================================================
% PEÇAS COMUNS DO SINTAGMA ADVERBIAL
%
% O que o SADV usa e que não depende da sua estrutura: que palavras são
% núcleo de um SADV, o advérbio de grau e os advérbios que vêm antes do
% verbo. A base (sadv.pl) e as variantes do SADV, que trocam só sadv.pl,
% partilham estas regras.
% =====================================================================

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

% Os advérbios que vêm antes do verbo: "já", "sempre", "nunca"... e os
% em -mente ("ele raramente sai").
% Um advérbio de grau só modifica um advérbio que tem grau ("muito bem",
% "tão longe"): os dêiticos de tempo e de lugar e os de foco não têm, e
% "choveu muito hoje" são dois adjuntos.
grau_possivel([], _).
grau_possivel([_], adv(Forma)) :-
    \+ memberchk(Forma, [hoje, ontem, amanhã, agora, já, aqui, ali, lá, cá, aí,
                         também, ainda, só, somente, apenas, talvez, então,
                         logo, sim, onde, quando]).

adverbio_antes_do_verbo(Forma) :-
    (   memberchk(Forma, [já, sempre, nunca, jamais, também, ainda, só,
                          somente, apenas, quase, logo])
    ->  true
    ;   palavra(Forma, _, adv, _),
        termina(Forma, mente)
    ).
