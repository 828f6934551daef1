% =====================================================================
% SINTAGMA ADJETIVAL (SADJ), VÁRIOS ADJETIVOS NO SINTAGMA NOMINAL
%
% sadj_simples(Arvore, Genero, Numero): um adjetivo, talvez precedido de
% um advérbio de grau, como na base; concorda em gênero e número com o
% nome ou com o sujeito de que se predica. (sadj//3, com coordenação,
% está no fim; o adjetivo e a comparação, em sadj_comum.pl.)
%
% O que esta parte muda está nos adjetivos do sintagma nominal, mais
% abaixo: vários antes e vários depois do nome, cada um com o seu SADJ.
%
%   sadj(adj(A))        sadj(adv(Grau), adj(A))
%
%   "ela é inteligente"     -> sv,[vl,[é] sadj,[adj,[inteligente]]]
%   "um menino muito alto"  -> sn,[det,[um] n,[menino] sadj,[adv,[muito] adj,[alto]]]
% =====================================================================

sadj_simples(SADJ, Genero, Numero) -->
    modificador_de_grau(Grau),
    adjetivo(Adjetivo, _, Genero, Numero),
    segundo_termo(Grau, Adjetivo, Comparacao),
    { append([Grau, [Adjetivo], Comparacao], Filhas),
      SADJ =.. [sadj|Filhas] }.

% ---------------------------------------------------------------------
% Adjetivos no sintagma nominal: antes do nome, um ou mais dos adjetivos
% que a língua costuma antepor (bom, grande, pequeno, velho, novo,
% belo...), dois deles também coordenados; depois do nome, um ou mais
% SADJs. Cada adjetivo é um SADJ, dos dois lados do nome, e todos
% concordam com ele.
%
%   "o pequeno gato preto"
%       -> sn,[det,[o] sadj,[adj,[pequeno]] n,[gato] sadj,[adj,[preto]]]
%   "uma bela casa antiga amarela"
%       -> sn,[det,[uma] sadj,[adj,[bela]] n,[casa] sadj,[adj,[antiga]] sadj,[adj,[amarela]]]
%   "o bom e velho amigo"
%       -> sn,[det,[o] sadj,[sadj,[adj,[bom]] conj,[e] sadj,[adj,[velho]]] n,[amigo]]
%
% A posição muda o sentido de alguns: "um grande amigo" (um amigo
% de verdade) e "um amigo grande" (de tamanho).
%
% Um adjetivo anteposto seguido de um nome é lido como adjetivo, não
% como nome ("o velho pescador", "um bom velho amigo").
% ---------------------------------------------------------------------

adjetivos_antepostos([SADJ|Outros], Genero, Numero) -->
    sadj_anteposto(SADJ, Genero, Numero),
    adjetivos_antepostos(Outros, Genero, Numero).
adjetivos_antepostos([], Genero, Numero) -->
    \+ adjetivo_seguido_de_nome(Genero, Numero).

sadj_anteposto(SADJ, Genero, Numero) -->
    adjetivo_que_se_antepoe(Primeiro, Genero, Numero),
    (   { SADJ = sadj(Primeiro) }
    ;   conjuncao(e, [e]),
        adjetivo_que_se_antepoe(Segundo, Genero, Numero),
        { SADJ = sadj(sadj(Primeiro), conj(e), sadj(Segundo)) }
    ).
sadj_anteposto(sadj(Adjetivo), Genero, Numero) -->
    adjetivo(Adjetivo, Lema, Genero, Numero),
    { \+ adjetivo_anteposto(Lema),
      Adjetivo = adj(Forma),
      anteposto_ocasional(Forma) },
    \+ \+ so_nome_seguinte(Genero, Numero).
sadj_anteposto(SADJ, Genero, Numero) -->
    antepostos_coordenados(SADJ, Genero, Numero),
    { SADJ = sadj(sadj(adj(A)), _, sadj(adj(B))),
      \+ ( palavra(A, L1, adj, _), adjetivo_anteposto(L1),
           palavra(B, L2, adj, _), adjetivo_anteposto(L2) ) }.

% "mais e melhores escolas": a quantidade e o adjetivo coordenados.
sadj_anteposto(SADJ, Genero, Numero) -->
    antepostos_coordenados(SADJ, Genero, Numero),
    { SADJ = sadj(det(_), _, _) }.

adjetivo_que_se_antepoe(Adjetivo, Genero, Numero) -->
    adjetivo(Adjetivo, Lema, Genero, Numero),
    { adjetivo_anteposto(Lema) }.

adjetivo_seguido_de_nome(Genero, Numero) -->
    adjetivo_que_se_antepoe(_, Genero, Numero),
    [Nome],
    { palavra(Nome, _, n, t(Genero, Numero, _, _)) }.

adjetivos_pospostos([SADJ|Outros], Genero, Numero) -->
    sadj(SADJ, Genero, Numero),
    adjetivos_pospostos(Outros, Genero, Numero).
adjetivos_pospostos([], _, _) -->
    [].
