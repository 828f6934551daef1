% =====================================================================
% gram_sv04.pl - variante do sintagma verbal: pronomes átonos (Quorvella)
%
% O que muda em relação à gramática base (gram_prim.pl): os pronomes
% oblíquos átonos (me, te, se, nos, vos, o, a, os, as, lhe, lhes)
% entram como complementos do verbo, antes dele (próclise, a colocação
% comum no Brasil): antes do verbo finito, depois da negação e dos
% advérbios ("ela não me viu"), ou, numa locução, antes do verbo
% principal ("ela vai me ajudar"). Na árvore, o pronome é um SN filho
% do SV, no lugar em que aparece.
%
% Por quê: a base não tem os pronomes átonos, e frases muito comuns
% como "a menina me viu" ficam sem análise. O caso do pronome conta: o,
% a, os, as são objeto direto, que então não se repete depois do verbo
% ("ela o viu o menino" não tem análise) e só cabe com um verbo que
% pode ter objeto direto ("o menino o dorme" também não); lhe, lhes são
% objeto indireto; "se" é reflexivo da terceira pessoa ("eu se levantei"
% não tem análise). A ênclise ("viu-me") não chega à gramática como duas
% palavras, porque a consulta perde o hífen.
%
% Frases que mudam de análise (a base não analisa nenhuma delas):
%   "a menina me viu"
%       variante: s,[sn,[det,[a] n,[menina]] sv,[sn,[pro,[me]] v,[viu]]]
%   "ela lhe deu um presente"
%       variante: s,[sn,[pro,[ela]] sv,[sn,[pro,[lhe]] v,[deu] sn,[det,[um] n,[presente]]]]
%   "ela não me viu"
%       variante: s,[sn,[pro,[ela]] sv,[adv,[não] sn,[pro,[me]] v,[viu]]]
%
% Este arquivo é montado, na compilação, a partir das partes em
% grammars/src do repositório: as da base, com sv.pl trocada por
% sv_cliticos.pl e, no fim, a valência dos verbos (valencia.pl), que
% diz quais podem ter objeto direto.
% =====================================================================
