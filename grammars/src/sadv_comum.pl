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
    \+ tal_da_conjuncao(Forma),
    \+ tanto_da_conjuncao(Forma),
    { Forma \== não,
      (   palavra(Forma, _, adv, _)
      ->  true
      ;   palavra(Forma, _, cnjadv, _)
      ->  \+ conjuncao_subordinativa([Forma], _, _),
          \+ forma_de_conectivo(Forma)
      ;   adjetivo_adverbial(Forma)
      ) },
    \+ termo_da_preposicao(Forma),
    \+ nome_do_adjetivo_seguinte(Forma).

adverbio_nucleo(adv(Locucao)) -->
    [Primeira],
    { locucao_adverbial(Primeira, Outras) },
    palavras_da_locucao(Outras),
    \+ conjuncao_e_sujeito(Primeira),
    { atomic_list_concat([Primeira|Outras], ' ', Locucao) }.

% "tanto" seguido de "mais que" é a conjunção "tanto mais que"
% (oracoes_adverbiais.pl), não um advérbio.
tanto_da_conjuncao(tanto) -->
    [mais, que].

% Seguido de um verbo, "enquanto isso" é a conjunção e o sujeito da
% oração dela ("ele dormia enquanto isso acontecia").
conjuncao_e_sujeito(enquanto) -->
    [Forma],
    { palavra(Forma, _, v, _) }.

% Um advérbio que também é preposição, seguido de um SN que pode ser o
% seu termo, é a preposição: "votou contra" é o advérbio, "protestaram
% contra a obra" o SP.
termo_da_preposicao(Forma) -->
    { palavra(Forma, _, p, _) },
    sn(_, _, termo(Forma)).

% "tal" e um adjetivo que serve de advérbio e que se antepõe ao nome
% ("alto", "baixo", "forte"), seguidos de um nome, são o adjetivo desse
% nome, no SN ("tal situação", "tem baixo salário"), não um advérbio
% seguido de um SN sem determinante; se não concordam, não há SN ("tem
% baixo renda").
nome_do_adjetivo_seguinte(Forma) -->
    { ( Forma == tal ; adjetivo_adverbial(Forma) ),
      once(( palavra(Forma, Lema, adj, _), adjetivo_anteposto(Lema) )) },
    [Nome],
    { once(palavra(Nome, _, n, _)) }.

% Locuções adverbiais que as palavras, uma a uma, não formam: um advérbio
% só, com o nome inteiro ("ela chegou de novo" -> sadv,[adv,[de novo]],
% "em geral", "desde então", "mesmo assim", "até mesmo").
% Os advérbios conjuntivos do analisador (cnjadv) são núcleo de um SADV,
% como os outros advérbios, salvo os que abrem uma oração adverbial
% ("embora", que pede o subjuntivo) e os conectivos ("porém", "contudo",
% "todavia"...), que s.pl lê como conjunções.
% As que já são um SP comum ("de repente", "às vezes") ficam SPs.
locucao_adverbial(de, [novo]).
locucao_adverbial(pelo, [menos]).
locucao_adverbial(ao, [menos]).
locucao_adverbial(de, [vez, em, quando]).
locucao_adverbial(por, [enquanto]).
locucao_adverbial(mais, [ou, menos]).
locucao_adverbial(em, [geral]).
locucao_adverbial(em, [breve]).
locucao_adverbial(em, [seguida]).
locucao_adverbial(em, [especial]).
locucao_adverbial(em, [particular]).
locucao_adverbial(em, [flagrante]).
locucao_adverbial(em, [alta]).
locucao_adverbial(em, [baixa]).
locucao_adverbial(ao, [certo]).
locucao_adverbial(desde, [então]).
locucao_adverbial(mesmo, [assim]).
locucao_adverbial(ainda, [assim]).
locucao_adverbial(até, [mesmo]).
locucao_adverbial(nem, [mesmo]).
locucao_adverbial(enquanto, [isso]).
locucao_adverbial(caso, [contrário]).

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
modificador_de_grau([Vezes, adv(Grau)]) -->
    multiplicador(Vezes),
    [Grau],
    { memberchk(Grau, [mais, menos]) }.
modificador_de_grau([Vezes]) -->
    multiplicador(Vezes),
    \+ \+ comparativo_seguinte.
% "cada vez mais difícil", "cada vez pior": a locução é o advérbio de
% grau -> sadj,[adv,[cada vez mais] adj,[difícil]].
modificador_de_grau([adv(Locucao)]) -->
    [cada, vez, Grau],
    { memberchk(Grau, [mais, menos]),
      atomic_list_concat([cada, vez, Grau], ' ', Locucao) }.
modificador_de_grau([adv('cada vez')]) -->
    [cada, vez],
    \+ \+ comparativo_seguinte.
modificador_de_grau([adv(Forma)]) -->
    [Forma],
    { (   palavra(Forma, _, preadv, _)
      ->  true
      ;   palavra(Forma, _, adv, _),
          termina(Forma, mente)
      ) }.

% Os advérbios que vêm antes do verbo: "já", "sempre", "nunca", os de
% foco ("ele nem olhou", "ele até riu"), o de grau "mais" ("o que mais
% gosto") e os em -mente ("ele raramente sai").
% Um advérbio de grau só modifica um advérbio que tem grau ("muito bem",
% "tão longe"): os dêiticos de tempo e de lugar e os de foco não têm, e
% "choveu muito hoje" são dois adjuntos.
grau_possivel([], _).
grau_possivel([_], adv(Forma)) :-
    \+ sub_atom(Forma, _, _, _, ' '),
    \+ palavra(Forma, _, cnjadv, _),
    \+ memberchk(Forma, [hoje, ontem, amanhã, agora, já, aqui, ali, lá, cá, aí,
                         também, ainda, só, somente, apenas, talvez, então,
                         logo, sim, onde, quando]).

% Advérbios de tempo que vêm entre o sujeito e o verbo ("ele hoje não
% trabalha"); sem sujeito, são o adjunto do começo da oração.
tempo_antes_do_verbo(Forma) :-
    memberchk(Forma, [agora, hoje, ontem, amanhã, então, depois, antes]).

% Depois do sujeito (também o "que" da relativa), o advérbio de grau que
% diz quem faz melhor ou pior: "o time que melhor jogou", "quem pior se
% saiu". Sem sujeito, não abre um SV.
grau_antes_do_verbo(Forma) :-
    memberchk(Forma, [melhor, pior]).

% Depois de "mais", "tarde" e "cedo" são o advérbio ("os que mais cedo
% chegaram"), não o verbo ceder.
tarde_ou_cedo(mais) -->
    [Forma],
    { memberchk(Forma, [tarde, cedo]) }.

adverbio_antes_do_verbo(Forma) :-
    (   memberchk(Forma, [já, sempre, nunca, jamais, também, ainda, só,
                          somente, apenas, quase, logo, até, nem, sequer,
                          inclusive, mais])
    ->  true
    ;   palavra(Forma, _, adv, _),
        termina(Forma, mente)
    ).

% ---------------------------------------------------------------------
% Advérbios de foco: antes de um SN, destacam-no entre outros possíveis
% ("só maria sabe", "até o professor riu", "nem todos gostaram", "por
% apenas dois anos"). São filhos do SN que destacam, antes dos
% determinantes; adverbio_de_foco//1 (em sadv.pl) dá a árvore.
% ---------------------------------------------------------------------

foco(Forma) :-
    memberchk(Forma, [só, somente, apenas, até, nem, inclusive, mesmo,
                      sequer, sobretudo, principalmente, especialmente,
                      exatamente, justamente, 'até mesmo', 'nem mesmo']).

% Um advérbio sozinho num SADV, em qualquer estrutura de SADV.
adverbio_sozinho(sadv(adv(Forma)), Forma).
adverbio_sozinho(sadv(adv_bar(adv(Forma))), Forma).

% Os advérbios de foco que realçam um advérbio de tempo ou de lugar no
% começo da oração ("só depois", "ainda hoje", "também aqui":
% sadv_de_foco_inicial//1) e os advérbios que eles realçam.
foco_de_adverbio(Forma) :-
    memberchk(Forma, [só, somente, apenas, também, ainda, já]).

adverbio_realcado(Forma) :-
    memberchk(Forma, [hoje, ontem, amanhã, agora, depois, antes, então,
                      aqui, ali, lá, aí, cá]).

% ---------------------------------------------------------------------
% A distância no tempo antes de "depois", "antes" e "atrás": um SN de
% tempo com determinante ("um ano depois", "dois dias antes", "uma
% semana atrás"), que o SADV leva antes do advérbio, no começo da
% oração (sadv_de_distancia//1, em sadv.pl). Depois do verbo, o SN e o
% advérbio ficam lado a lado, como na base ("chegou dois dias depois").
% ---------------------------------------------------------------------

distancia_no_tempo(SN) -->
    alguma_adiante([depois, antes, atrás]),
    sn(SN, _, adjunto).

adverbio_de_distancia(Forma) :-
    memberchk(Forma, [depois, antes, atrás]).

% ---------------------------------------------------------------------
% O multiplicador da comparação: um numeral e "vezes" antes de "mais",
% "menos" ou de um comparativo ("duas vezes maior", "três vezes mais
% caro"); é um SN, a primeira filha do SADJ ou do SADV.
%
%   "o preço é duas vezes maior"
%       -> sadj,[sn,[det,[duas] n,[vezes]] adj,[maior]]
% ---------------------------------------------------------------------

multiplicador(sn(det(Numeral), n(vezes))) -->
    [Numeral, vezes],
    { numeral_que_concorda(Numeral, f, pl) }.

comparativo_seguinte -->
    [Forma],
    { memberchk(Forma, [maior, maiores, menor, menores, melhor, melhores,
                        pior, piores]) }.

% "mais de dez", "menos de cem": "mais" ou "menos" sozinho, seguido de
% "de" e de um numeral, é o determinante do SN que segue, não um advérbio
% ("caíram mais de dez por cento").
quantidade_aproximada([], Nucleo, []) -->
    { adverbio_sozinho(sadv(Nucleo), Forma),
      memberchk(Forma, [mais, menos]) },
    [de],
    numeral_seguinte.
% "mais uma vez", "mais um jogo": "mais" sozinho, seguido do artigo
% indefinido e de um nome que concorda com ele, é o determinante do SN
% que segue (determinante_central//4), não um advérbio ao lado dele.
quantidade_aproximada([], Nucleo, []) -->
    { adverbio_sozinho(sadv(Nucleo), mais) },
    [Um],
    { artigo(Um, um, Genero, sg) },
    nome_seguinte_que_concorda(Genero, sg).
