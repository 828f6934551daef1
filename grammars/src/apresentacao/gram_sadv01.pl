% =====================================================================
% gram_sadv01.pl - variante do sintagma adverbial: X-barra (Quorvella)
%
% O que muda em relação à gramática base (gram_prim.pl): o SADV ganha um
% nível intermediário, adv_bar, como na teoria X-barra. O advérbio e o
% seu complemento ficam juntos no adv_bar; o advérbio de grau fica fora,
% como especificador:
%
%     sadv -> (advérbio de grau) adv_bar        adv_bar -> adv (sp)
%
% Por quê: na base, "perto da escola" são dois adjuntos do verbo, lado a
% lado; mas o SP completa o advérbio ("perto" de quê?), como o objeto
% completa o verbo, e a X-barra mostra isso. O "não" e os advérbios
% antes do verbo passam a ser SADVs completos, e "quase" serve de grau
% aos advérbios de frequência ("quase sempre", "quase nunca").
%
% Frases que mudam de análise:
%   "ela mora perto da escola"
%       base:     sv,[v,[mora] sadv,[adv,[perto]] sp,[p,[de] sn,[det,[a] n,[escola]]]]
%       variante: sv,[v,[mora] sadv,[adv_bar,[adv,[perto] sp,[p,[de] sn,[det,[a] n,[escola]]]]]]
%   "ela canta muito bem"
%       base:     sv,[v,[canta] sadv,[adv,[muito] adv,[bem]]]
%       variante: sv,[v,[canta] sadv,[adv,[muito] adv_bar,[adv,[bem]]]]
%   "o menino não comeu a maçã"
%       base:     sv,[adv,[não] v,[comeu] sn,[det,[a] n,[maçã]]]
%       variante: sv,[sadv,[adv_bar,[adv,[não]]] v,[comeu] sn,[det,[a] n,[maçã]]]
%
% Este arquivo é montado, na compilação, a partir das partes em
% grammars/src do repositório: as da base, com sadv.pl trocada por
% sadv_xbar.pl.
% =====================================================================
