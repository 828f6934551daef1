% =====================================================================
% gram_sv06.pl - variante do sintagma verbal: o auxiliar como núcleo
% (Quorvella)
%
% O que muda em relação à gramática base (gram_prim.pl): o auxiliar é
% o núcleo do seu SV e toma como complemento o SV do verbo que ele rege;
% numa cadeia de auxiliares, cada um abre um SV dentro do anterior, e o
% objeto, o predicativo e os adjuntos ficam no SV do verbo principal, o
% mais fundo. Entra também a voz passiva: ser seguido do particípio de
% um verbo pleno, com o particípio concordando com o sujeito e o agente
% num SP com "por", dentro do SV do particípio.
%
% Por quê: é a análise da gramática gerativa: "tinham" rege "comido o
% bolo" como "comeram" rege "o bolo"; cada verbo seleciona o seguinte
% (ter pede particípio, ir pede infinitivo, estar pede gerúndio) e o
% que vem depois. Compare com gram_sv05.pl, em que auxiliar e principal
% formam um só verbo complexo, na mesma frase.
%
% Frases que mudam de análise:
%   "eles tinham comido o bolo"
%       base:     sv,[v,[tinham] v,[comido] sn,[det,[o] n,[bolo]]]
%       variante: sv,[v,[tinham] sv,[v,[comido] sn,[det,[o] n,[bolo]]]]
%   "a carta foi escrita pela professora"
%       base:     sv,[vl,[foi] sadj,[adj,[escrita]] sp,[p,[por] sn,[det,[a] n,[professora]]]]
%       variante: sv,[v,[foi] sv,[v,[escrita] sp,[p,[por] sn,[det,[a] n,[professora]]]]]
%   "o menino vai comer a maçã"
%       base:     sv,[v,[vai] v,[comer] sn,[det,[a] n,[maçã]]]
%       variante: sv,[v,[vai] sv,[v,[comer] sn,[det,[a] n,[maçã]]]]
%
% Este arquivo é montado, na compilação, a partir das partes em
% grammars/src do repositório: as da base, com sv_plano.pl e
% grupo_verbal.pl trocadas por sv_auxiliar.pl e, no fim, a voz passiva
% (passiva.pl).
% =====================================================================
