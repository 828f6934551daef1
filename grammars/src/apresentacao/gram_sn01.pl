% =====================================================================
% gram_sn01.pl - variante do sintagma nominal: X-barra (Quorvella)
%
% O que muda em relação à gramática base (gram_prim.pl): o nome projeta
% um nível intermediário, n_bar, como na teoria X-barra. Cada
% modificador (um SADJ, um SP, o adjetivo anteposto) junta-se a um n_bar
% e forma outro n_bar; os determinantes ficam fora, filhos do SN:
%
%     sn -> det* n_bar
%     n_bar -> n | n_bar sadj | n_bar sp | adj n_bar
%
% O nome aceita vários SPs, e com outras preposições além de "de" (com,
% sem, em, para, sobre, contra, entre).
%
% Por quê: na base o SN é plano e o SP com "de" fica sempre no SN, os
% outros sempre no verbo. Com o n_bar, um SP pode ligar-se ao nome ou ao
% verbo, e a um nome ou a outro: a gramática mostra a ambiguidade de
% ligação do SP, uma análise para cada leitura ("ele viu a menina com o
% binóculo": quem tem o binóculo?).
%
% Frases que mudam de análise:
%   "o menino comeu o bolo de chocolate"
%       base:     sn,[det,[o] n,[bolo] sp,[p,[de] sn,[n,[chocolate]]]]
%       variante: sn,[det,[o] n_bar,[n_bar,[n,[bolo]] sp,[p,[de] sn,[n_bar,[n,[chocolate]]]]]]
%   "ele viu a menina com o binóculo" (uma análise na base, duas aqui)
%       base:     sv,[v,[viu] sn,[det,[a] n,[menina]] sp,[p,[com] sn,[det,[o] n,[binóculo]]]]
%       variante: sv,[v,[viu] sn,[det,[a] n_bar,[n,[menina]]] sp,[p,[com] sn,[det,[o] n_bar,[n,[binóculo]]]]]
%                 sv,[v,[viu] sn,[det,[a] n_bar,[n_bar,[n,[menina]] sp,[p,[com] sn,[det,[o] n_bar,[n,[binóculo]]]]]]]
%   "a casa do pai da menina é grande" (uma análise na base, duas aqui)
%       base:     sn,[det,[a] n,[casa] sp,[p,[de] sn,[det,[o] n,[pai] sp,[p,[de] sn,[det,[a] n,[menina]]]]]]
%       variante: a menina é do pai (o SP "da menina" dentro do SN "o pai")
%                 ou a casa é da menina (os dois SPs ligados a "casa")
%
% Este arquivo é montado, na compilação, a partir das partes em
% grammars/src do repositório: as da base, com sn.pl trocada por
% sn_xbar.pl.
% =====================================================================
