% =====================================================================
% gram_sv03.pl - variante do sintagma verbal: predicativos (Quorvella)
%
% O que muda em relação à gramática base (gram_prim.pl): o predicativo
% forma um constituinte próprio, pred, com o sintagma que o realiza
% dentro (um SADJ, um SN, um SP ou um SADV):
%   - o predicativo do sujeito, depois do verbo de ligação ("ela está
%     cansada", "você está bem") e depois de um verbo pleno ("o trem
%     chegou atrasado");
%   - o predicativo do objeto, depois do objeto de verbos como achar,
%     considerar, julgar, deixar, tornar, encontrar, manter, pintar:
%     "acharam a prova difícil", "deixou a porta aberta".
%
% Por quê: predicativo é uma função, não um tipo de sintagma; na base
% ele é só mais um SADJ, SP ou SADV ao lado do verbo, e o predicativo do
% objeto nem existe: "difícil" em "acharam a prova difícil" fica dentro
% do SN, como se fosse "a prova difícil" que acharam. Aqui ele diz algo
% do objeto (a prova é difícil, na opinião deles), concorda com ele e
% fica ao seu lado, fora do SN. (O rótulo pred não é dos que o
% programa destaca em vermelho.)
%
% Frases que mudam de análise:
%   "acharam a prova difícil"
%       base:     sv,[v,[acharam] sn,[det,[a] n,[prova] sadj,[adj,[difícil]]]]
%       variante: sv,[v,[acharam] sn,[det,[a] n,[prova]] pred,[sadj,[adj,[difícil]]]]
%   "você está bem"
%       base:     sv,[vl,[está] sadv,[adv,[bem]]]
%       variante: sv,[vl,[está] pred,[sadv,[adv,[bem]]]]
%   "o trem chegou atrasado"
%       base:     sv,[v,[chegou] sadj,[adj,[atrasado]]]
%       variante: sv,[v,[chegou] pred,[sadj,[adj,[atrasado]]]]
%
% Este arquivo é montado, na compilação, a partir das partes em
% grammars/src do repositório: as da base, com sv.pl trocada por
% sv_predicativos.pl.
% =====================================================================
