% =====================================================================
% PEÇAS COMUNS DO SINTAGMA ADJETIVAL
%
% O que o SADJ usa e que não depende da sua estrutura: a leitura de um
% adjetivo, o segundo termo da comparação e os adjetivos que a língua
% costuma antepor ao nome. A base (sadj.pl) e as variantes do SADJ, que
% trocam só sadj.pl, partilham estas regras.
% =====================================================================

% ---------------------------------------------------------------------
% Segundo termo da comparação, depois de "mais", "menos" ou "tão" e do
% adjetivo, ou de um comparativo (maior, menor, melhor, pior). Depois de
% "tão", só "quanto" ("como o pai" é um SP, "tão forte como o pai"); a
% oração da consequência ("tão caro que ninguém compra") é uma oração
% adverbial da oração inteira (consecutiva//3, em s.pl).
% O segundo termo pode ser um SN sem nome ("tão grande quanto a sua") e,
% depois de "do que", um SP ("mais eficiente do que por quatro anos").
% Ele tem a função comparacao: aceita os pronomes do sujeito ("que eu"),
% mas não os SPs que só o nome do sujeito leva (um SP depois dele fica
% com o verbo).
% O mesmo segundo termo serve ao advérbio ("corre mais rápido que eu",
% "canta melhor que eu"), em sadv_comum.pl.
%
%   "ela é mais alta que a irmã"
%       -> sadj,[adv,[mais] adj,[alta] conj,[que] sn,[det,[a] n,[irmã]]]
%   "este livro é melhor do que aquele"
%       -> sadj,[adj,[melhor] conj,[do que] sn,[pro,[aquele]]]
% ---------------------------------------------------------------------

segundo_termo(_, _, []) -->
    [].
segundo_termo(Grau, Adjetivo, [conj(que), SN]) -->
    { comparativo(Grau, Adjetivo) },
    [que],
    sn_um(SN, _, comparacao).
segundo_termo(Grau, Adjetivo, [conj(do, que), SN]) -->
    { comparativo(Grau, Adjetivo) },
    [do, que],
    sn_um(SN, _, comparacao).
segundo_termo(Grau, Adjetivo, [conj(do, que), SP]) -->
    { comparativo(Grau, Adjetivo) },
    [do, que],
    sp(SP, _).
% Um SP entre o adjetivo e "do que", quando "do que" vem adiante ("mais
% agressivo sobre a bola do que o benfica" -> sadj,[adv,[mais]
% adj,[agressivo] sp,[...] conj,[do que] sn,[...]]): sem o segundo termo,
% o SP fica com o verbo.
segundo_termo(Grau, Adjetivo, [SP, conj(do, que), Termo]) -->
    { comparativo(Grau, Adjetivo) },
    do_que_adiante,
    sp(SP, _),
    [do, que],
    (   sn_um(Termo, _, comparacao)
    ;   sp(Termo, _)
    ).
segundo_termo([adv(tão)], _, [conj(quanto), SN]) -->
    [quanto],
    sn_um(SN, _, comparacao).

% "do que" mais adiante nas palavras por ler, antes de ler o SP.
do_que_adiante(Palavras, Palavras) :-
    append(_, [do, que|_], Palavras), !.

comparativo([sn(_, n(vezes))|Grau], Nucleo) :-
    comparativo(Grau, Nucleo).
comparativo([adv(Grau)], _) :-
    memberchk(Grau, [mais, menos]).
comparativo([], Nucleo) :-
    Nucleo =.. [_, Forma],
    memberchk(Forma, [maior, maiores, menor, menores, melhor, melhores,
                      pior, piores, mais, menos]).

adjetivo(adj(Forma), Lema, Genero, Numero) -->
    [Forma],
    \+ tal_da_conjuncao(Forma),
    { \+ \+ palavra(Forma, _, adj, _),      % sem adjetivo, distinct/2 nem começa
      distinct(Lema-Genero-Numero,
               palavra(Forma, Lema, adj, t(Genero, Numero, _, _))) }.

adjetivo_anteposto(Lema) :-
    memberchk(Lema, [bom, mau, grande, pequeno, velho, novo, belo, lindo,
                     antigo, melhor, pior, primeiro, segundo, último,
                     próximo, único, pobre, querido, longo, verdadeiro,
                     mesmo, próprio, jovem, enorme, simples, ótimo,
                     péssimo, bonito, famoso, certo, maior, menor, atual,
                     principal, mero, terceiro, grave, breve, futuro,
                     suposto, eventual, recente, raro, imenso, excelente,
                     falso, puro, alto, baixo, curto, médio, forte, amplo,
                     vasto, intenso, eterno, sério, pleno, constante,
                     tradicional, tal, diverso]).

% ---------------------------------------------------------------------
% Os adjetivos que seguem o primeiro SADJ depois do nome, até Restantes
% ("a seleção brasileira masculina"): cada um é um SADJ próprio e
% concorda com o nome. Uma palavra desconhecida só entra na série com
% uma terminação de adjetivo (-ado, -ico, -al...): numa lista de nomes
% sem vírgulas ("santos palmeiras e flamengo"), a vogal do fim não a faz
% adjetivo.
% ---------------------------------------------------------------------

adjetivos_seguintes(_, [], _, _) -->
    [].
adjetivos_seguintes(Restantes, [SADJ|Outros], Genero, Numero) -->
    { Restantes > 0, Menos is Restantes - 1 },
    sadj(SADJ, Genero, Numero),
    { adjetivo_da_serie(SADJ) },
    adjetivos_seguintes(Menos, Outros, Genero, Numero).

adjetivo_da_serie(SADJ) :-
    \+ ( adjetivo_sozinho(SADJ, Forma),
         desconhecida(Forma),
         \+ terminacao_de_adjetivo(Forma, _, _) ).

% O primeiro SADJ depois do nome, quando outros o seguem.
primeiro_da_serie(_, []).
primeiro_da_serie(SADJ, [_|_]) :-
    adjetivo_da_serie(SADJ).

% ---------------------------------------------------------------------
% Antes do nome. Além dos adjetivos que a língua costuma antepor
% (adjetivo_anteposto/1), o texto de jornal antepõe outros ("largas
% avenidas", "sérias dificuldades", "a chamada reforma", "de extrema
% gravidade"): um adjetivo que não é cor, nem também nome ou
% determinante (uma palavra que o dicionário não conhece, nem verbo
% salvo o particípio: os palpites dão leituras de verbo a muitas), e
% que vem logo antes de um nome que não é também adjetivo, com o qual
% concorda. Dois adjetivos coordenados antes do nome, um deles dos que
% se antepõem, formam um SADJ ("pequenas e médias empresas").
%
%   "as pequenas e médias empresas"
%       -> sn,[det,[as] sadj,[sadj,[adj,[pequenas]] conj,[e] sadj,[adj,[médias]]] n,[empresas]]
% ---------------------------------------------------------------------

adjetivo_antes_do_nome(Adjetivo, Genero, Numero) -->
    adjetivo(Adjetivo, Lema, Genero, Numero),
    { adjetivo_anteposto(Lema) }.
adjetivo_antes_do_nome(adj(Forma), Genero, Numero) -->
    nome_depois_da_seguinte,
    adjetivo(adj(Forma), Lema, Genero, Numero),
    { \+ adjetivo_anteposto(Lema),
      anteposto_ocasional(Forma) },
    \+ \+ so_nome_seguinte(Genero, Numero).

% O superlativo antes do nome ("a mais alta montanha") e "então" ou
% "agora" entre o determinante e o nome ("o então presidente"), só com
% determinante (nucleo_possivel/6).
adjetivo_antes_do_nome(sadj(adv(Grau), adj(Forma)), Genero, Numero) -->
    [Grau],
    { memberchk(Grau, [mais, menos]) },
    adjetivo(adj(Forma), Lema, Genero, Numero),
    { once(( adjetivo_anteposto(Lema) ; anteposto_ocasional(Forma) )) },
    \+ \+ nome_seguinte_que_concorda(Genero, Numero).
adjetivo_antes_do_nome(adv(Forma), Genero, Numero) -->
    [Forma],
    { memberchk(Forma, [então, agora]) },
    \+ \+ nome_seguinte_que_concorda(Genero, Numero).
% "não", a negação do nome, também só com determinante: "os não
% fumadores" -> sn,[det,[os] adv,[não] n,[fumadores]], "a não realização
% do jogo"; não antes de uma palavra que também é verbo ("a não ser que"
% é a conjunção).
adjetivo_antes_do_nome(adv(não), Genero, Numero) -->
    [não],
    \+ \+ nome_seguinte_que_concorda(Genero, Numero),
    \+ palavra_de_verbo_seguinte.

palavra_de_verbo_seguinte -->
    [Forma],
    { palavra(Forma, _, v, _) }.

anteposto_ocasional(Forma) :-
    \+ ( palavra(Forma, Lema, adj, _), cor(Lema) ),
    \+ ( palavra(Forma, _, Categoria, _),
         memberchk(Categoria, [n, np, det, pro, adv, num]) ),
    (   desconhecida(Forma)
    ->  \+ ( palavra(Forma, _, v, t(_, _, _, Tempo)), Tempo \== pp ),
        terminacao_de_adjetivo(Forma, _, _)
    ;   true
    ).

% As cores não vêm antes do nome: "um carro vermelho", não "um vermelho
% carro".
cor(Lema) :-
    memberchk(Lema, [vermelho, azul, verde, amarelo, preto, branco, roxo,
                     rosa, cinza, cinzento, marrom, laranja, lilás, bege,
                     dourado, prateado, escuro, claro]).

so_nome_seguinte(Genero, Numero) -->
    [Nome],
    { \+ palavra(Nome, _, adj, _),
      once(( palavra(Nome, _, n, t(Genero0, Numero0, _, _)),
             Genero0-Numero0 = Genero-Numero )) }.

antepostos_coordenados(sadj(sadj(Primeiro), conj(Conjuncao), sadj(Segundo)), Genero, Numero) -->
    conjuncao_depois_da_seguinte([e, ou]),
    adjetivo(Primeiro, Lema1, Genero, Numero),
    conjuncao(Conjuncao, [e, ou]),
    adjetivo(Segundo, Lema2, Genero, Numero),
    { once(( adjetivo_anteposto(Lema1) ; adjetivo_anteposto(Lema2) )) },
    \+ \+ nome_seguinte_que_concorda(Genero, Numero).

% "mais e melhores escolas": "mais" ou "menos", que diz a quantidade, e
% um adjetivo anteposto coordenados antes do nome.
%
%   "mais e melhores escolas"
%       -> sn,[sadj,[det,[mais] conj,[e] sadj,[adj,[melhores]]] n,[escolas]]
antepostos_coordenados(sadj(det(Quantidade), conj(e), sadj(Adjetivo)), Genero, Numero) -->
    [Quantidade],
    { memberchk(Quantidade, [mais, menos]) },
    conjuncao(e, [e]),
    adjetivo(Adjetivo, Lema, Genero, Numero),
    { Adjetivo = adj(Forma),
      once(( adjetivo_anteposto(Lema) ; anteposto_ocasional(Forma) )) },
    \+ \+ nome_seguinte_que_concorda(Genero, Numero).

% Antes de ler o adjetivo (uma palavra), o que as regras acima pedem logo
% depois dele: um nome ou a conjunção. Numa frase incompleta, só quando
% a palavra já está na lista (o fim por vir não é tocado).
nome_depois_da_seguinte(Palavras, Palavras) :-
    (   segunda_palavra(Palavras, Segunda),
        atom(Segunda)
    ->  \+ palavra(Segunda, _, adj, _),
        once(palavra(Segunda, _, n, _))
    ;   true
    ).

conjuncao_depois_da_seguinte(Conjuncoes, Palavras, Palavras) :-
    (   segunda_palavra(Palavras, Segunda)
    ->  memberchk(Segunda, Conjuncoes)
    ;   true
    ).

segunda_palavra(Palavras, Segunda) :-
    nonvar(Palavras),
    Palavras = [_|Resto],
    nonvar(Resto),
    Resto = [Segunda|_],
    nonvar(Segunda).

nome_seguinte_que_concorda(Genero, Numero) -->
    [Nome],
    { once(( palavra(Nome, _, n, t(Genero0, Numero0, _, _)),
             Genero0-Numero0 = Genero-Numero )) }.

% Um nome que também é adjetivo, seguido de uma conjunção, de outro
% adjetivo e de um nome com que os dois concordam, é o primeiro adjetivo
% coordenado antes do nome: em "velhos e novos amigos" não se coordenam
% "velhos" e "novos amigos".
adjetivo_coordenado_a_seguir(n(Forma), Genero, Numero) -->
    { palavra(Forma, _, adj, t(Genero0, Numero0, _, _)),
      Genero0-Numero0 = Genero-Numero },
    [Conjuncao],
    { memberchk(Conjuncao, [e, ou]) },
    adjetivo(_, Lema2, Genero, Numero),
    { palavra(Forma, Lema1, adj, _),
      once(( adjetivo_anteposto(Lema1) ; adjetivo_anteposto(Lema2) )) },
    nome_seguinte_que_concorda(Genero, Numero).

% ---------------------------------------------------------------------
% O SADJ logo depois do nome, que pode ter "quase" como grau: "um jogo
% quase perfeito" -> sn,[det,[um] n,[jogo] sadj,[adv,[quase] adj,[perfeito]]].
% Depois de um verbo, "quase" é um adjunto do SV ("está quase pronto").
% ---------------------------------------------------------------------

sadj_depois_do_nome(SADJ, Genero, Numero) -->
    sadj(SADJ, Genero, Numero).
sadj_depois_do_nome(SADJ, Genero, Numero) -->
    [quase],
    sadj_simples(SADJ0, Genero, Numero),
    { SADJ0 =.. [sadj, Primeira|Filhas],
      \+ functor(Primeira, adv, _),
      SADJ =.. [sadj, adv(quase), Primeira|Filhas] }.
