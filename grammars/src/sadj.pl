% =====================================================================
% SINTAGMA ADJETIVAL (SADJ)
%
% sadj_simples(Arvore, Genero, Numero): um adjetivo, talvez precedido de
% um advérbio de grau; concorda em gênero e número com o nome ou com o
% sujeito de que se predica. (sadj//3, com coordenação, está no fim.)
% Esta parte é a estrutura do SADJ e o seu lugar no SN; as peças que não
% dependem dela (o adjetivo, a comparação) estão em sadj_comum.pl.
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
% Adjetivos no sintagma nominal. Antes do nome vem, no máximo, um dos
% adjetivos que a língua costuma antepor (bom, grande, pequeno, velho,
% novo, belo...), sem SADJ próprio; depois do nome, um SADJ ou, como no
% texto de jornal, uma série de até três, cada um o seu SADJ, lado a
% lado ("o mercado financeiro internacional").
%
%   "o pequeno gato preto" -> sn,[det,[o] adj,[pequeno] n,[gato] sadj,[adj,[preto]]]
%   "as meninas bonitas"   -> sn,[det,[as] n,[meninas] sadj,[adj,[bonitas]]]
%   "a crise política interna"
%       -> sn,[det,[a] n,[crise] sadj,[adj,[política]] sadj,[adj,[interna]]]
% ---------------------------------------------------------------------

adjetivos_antepostos([], _, _) -->
    [].
adjetivos_antepostos([Adjetivo], Genero, Numero) -->
    adjetivo_antes_do_nome(Adjetivo, Genero, Numero).
adjetivos_antepostos([SADJ], Genero, Numero) -->
    antepostos_coordenados(SADJ, Genero, Numero).

adjetivos_pospostos([], _, _) -->
    [].
adjetivos_pospostos([SADJ|Outros], Genero, Numero) -->
    sadj_depois_do_nome(SADJ, Genero, Numero),
    adjetivos_seguintes(2, Outros, Genero, Numero),
    { primeiro_da_serie(SADJ, Outros) }.
