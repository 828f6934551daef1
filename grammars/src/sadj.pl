% =====================================================================
% SINTAGMA ADJETIVAL (SADJ)
%
% sadj_simples(Arvore, Genero, Numero): um adjetivo, talvez precedido de
% um advérbio de grau; concorda em gênero e número com o nome ou com o
% sujeito de que se predica. (sadj//3, com coordenação, está no fim.)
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
% Segundo termo da comparação, depois de "mais", "menos" ou "tão" e do
% adjetivo, ou de um comparativo (maior, menor, melhor, pior). Depois de
% "tão", só "quanto": "como o pai" é um SP ("tão forte como o pai").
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
    sn_simples(SN, _, sujeito).
segundo_termo(Grau, Adjetivo, [conj(do, que), SN]) -->
    { comparativo(Grau, Adjetivo) },
    [do, que],
    sn_simples(SN, _, sujeito).
segundo_termo([adv(tão)], _, [conj(quanto), SN]) -->
    [quanto],
    sn_simples(SN, _, sujeito).

comparativo([adv(Grau)], _) :-
    memberchk(Grau, [mais, menos]).
comparativo([], adj(Forma)) :-
    memberchk(Forma, [maior, maiores, menor, menores, melhor, melhores,
                      pior, piores]).

adjetivo(adj(Forma), Lema, Genero, Numero) -->
    [Forma],
    { distinct(Lema-Genero-Numero,
               palavra(Forma, Lema, adj, t(Genero, Numero, _, _))) }.

% ---------------------------------------------------------------------
% Adjetivos no sintagma nominal. Antes do nome vem, no máximo, um dos
% adjetivos que a língua costuma antepor (bom, grande, pequeno, velho,
% novo, belo...), sem SADJ próprio; depois do nome, no máximo um SADJ.
%
%   "o pequeno gato preto" -> sn,[det,[o] adj,[pequeno] n,[gato] sadj,[adj,[preto]]]
%   "as meninas bonitas"   -> sn,[det,[as] n,[meninas] sadj,[adj,[bonitas]]]
% ---------------------------------------------------------------------

adjetivos_antepostos([], _, _) -->
    [].
adjetivos_antepostos([Adjetivo], Genero, Numero) -->
    adjetivo(Adjetivo, Lema, Genero, Numero),
    { adjetivo_anteposto(Lema) }.

adjetivos_pospostos([], _, _) -->
    [].
adjetivos_pospostos([SADJ], Genero, Numero) -->
    sadj(SADJ, Genero, Numero).

adjetivo_anteposto(Lema) :-
    memberchk(Lema, [bom, mau, grande, pequeno, velho, novo, belo, lindo,
                     antigo, melhor, pior, primeiro, segundo, último,
                     próximo, único, pobre, querido, longo, verdadeiro,
                     mesmo, próprio, jovem, enorme, simples, ótimo,
                     péssimo, bonito, famoso, certo]).
