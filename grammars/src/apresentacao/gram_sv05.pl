% =====================================================================
% gram_sv05.pl - variante do sintagma verbal: locução verbal (Quorvella)
%
% O que muda em relação à gramática base (gram_prim.pl): os verbos
% auxiliares e o verbo principal formam um só verbo complexo, a locução
% verbal: um constituinte v (vl, se o principal é de ligação) com os
% verbos como filhas. Entra também a voz passiva: ser seguido do
% particípio de um verbo pleno ("foi escrita"), com o particípio
% concordando com o sujeito e o agente num SP com "por".
%
% Por quê: na base, "tinham" e "comido" são dois verbos lado a lado no
% SV, como se fossem independentes, e a passiva "foi escrita" é o verbo
% de ligação ser com o adjetivo "escrita". A gramática tradicional vê
% na locução um só verbo: "tinham comido" é uma forma composta de
% "comer", e é ele que pede o objeto. Compare com gram_sv06.pl, em que
% o auxiliar é o núcleo e toma o resto como complemento.
%
% Frases que mudam de análise:
%   "eles tinham comido o bolo"
%       base:     sv,[v,[tinham] v,[comido] sn,[det,[o] n,[bolo]]]
%       variante: sv,[v,[v,[tinham] v,[comido]] sn,[det,[o] n,[bolo]]]
%   "a carta foi escrita pela professora"
%       base:     sv,[vl,[foi] sadj,[adj,[escrita]] sp,[p,[por] sn,[det,[a] n,[professora]]]]
%       variante: sv,[v,[v,[foi] v,[escrita]] sp,[p,[por] sn,[det,[a] n,[professora]]]]
%   "o menino vai comer a maçã"
%       base:     sv,[v,[vai] v,[comer] sn,[det,[a] n,[maçã]]]
%       variante: sv,[v,[v,[vai] v,[comer]] sn,[det,[a] n,[maçã]]]
%
% Este arquivo é montado, na compilação, a partir das partes em
% grammars/src do repositório: as da base, com sv_plano.pl e
% grupo_verbal.pl trocadas por sv_locucao.pl e, no fim, a voz passiva
% (passiva.pl).
% =====================================================================
