% =====================================================================
% gram_sadj01.pl - variante do sintagma adjetival: X-barra (Quorvella)
%
% O que muda em relação à gramática base (gram_prim.pl): o SADJ ganha um
% nível intermediário, adj_bar, como na teoria X-barra. O adjetivo e o
% seu complemento ficam juntos no adj_bar; o advérbio de grau fica fora,
% como especificador:
%
%     sadj -> (advérbio de grau) adj_bar        adj_bar -> adj (sp)
%
% Por quê: na base, em "o copo está cheio de água" o SP é um adjunto do
% verbo, ao lado do SADJ; mas "de água" completa o adjetivo ("cheio" de
% quê?), como o objeto completa o verbo. A X-barra põe o complemento
% junto do adjetivo, e o grau ("muito") num nível acima, porque modifica
% o adjetivo já completo ("muito cheio de água"). Os adjetivos que regem
% preposição estão na tabela rege/2.
%
% Frases que mudam de análise:
%   "o copo está cheio de água"
%       base:     sv,[vl,[está] sadj,[adj,[cheio]] sp,[p,[de] sn,[n,[água]]]]
%       variante: sv,[vl,[está] sadj,[adj_bar,[adj,[cheio] sp,[p,[de] sn,[n,[água]]]]]]
%   "ela está feliz com o resultado"
%       base:     sv,[vl,[está] sadj,[adj,[feliz]] sp,[p,[com] sn,[det,[o] n,[resultado]]]]
%       variante: sv,[vl,[está] sadj,[adj_bar,[adj,[feliz] sp,[p,[com] sn,[det,[o] n,[resultado]]]]]]
%   "o prédio é muito alto"
%       base:     sv,[vl,[é] sadj,[adv,[muito] adj,[alto]]]
%       variante: sv,[vl,[é] sadj,[adv,[muito] adj_bar,[adj,[alto]]]]
%
% Este arquivo é montado, na compilação, a partir das partes em
% grammars/src do repositório: as da base, com sadj.pl trocada por
% sadj_xbar.pl.
% =====================================================================
