% =====================================================================
% gram_sv04.pl - variante do sintagma verbal: pronomes átonos (Quorvella)
%
% O que muda em relação à gramática base (gram_prim.pl): os pronomes
% oblíquos átonos (me, te, se, nos, vos, o, a, os, as, lhe, lhes)
% ficam nos mesmos lugares que na base (antes do verbo finito, depois
% da negação, antes do verbo que um auxiliar rege, pegados ao último
% verbo), mas são complementos do verbo: na árvore, um SN com o
% pronome, filho do SV, e não um pronome solto no SV.
%
% Por quê: o pronome átono é um complemento do verbo como o SN objeto
% ("ela o viu" e "ela viu o menino"); a árvore o mostra como um SN no
% lugar em que aparece. O caso conta como na base: o, a, os, as são
% objeto direto, que então não se repete depois do verbo ("ela o viu o
% menino" não tem análise), e só cabem com um verbo que pode ter objeto
% direto; lhe, lhes são objeto indireto; "se" é da terceira pessoa.
%
% Frases que mudam de análise:
%   "a menina me viu"
%       base:     s,[sn,[det,[a] n,[menina]] sv,[pro,[me] v,[viu]]]
%       variante: s,[sn,[det,[a] n,[menina]] sv,[sn,[pro,[me]] v,[viu]]]
%   "ela lhe deu um presente"
%       base:     s,[sn,[pro,[ela]] sv,[pro,[lhe] v,[deu] sn,[det,[um] n,[presente]]]]
%       variante: s,[sn,[pro,[ela]] sv,[sn,[pro,[lhe]] v,[deu] sn,[det,[um] n,[presente]]]]
%   "diga-me a verdade"
%       base:     s,[sv,[v,[diga] pro,[me] sn,[det,[a] n,[verdade]]]]
%       variante: s,[sv,[v,[diga] sn,[pro,[me]] sn,[det,[a] n,[verdade]]]]
%
% Este arquivo é montado, na compilação, a partir das partes em
% grammars/src do repositório: as da base, com clitico.pl (a árvore do
% pronome átono) trocada por sv_cliticos.pl.
% =====================================================================
