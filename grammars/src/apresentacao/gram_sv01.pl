% =====================================================================
% gram_sv01.pl - variante do sintagma verbal: X-barra (Quorvella)
%
% O que muda em relação à gramática base (gram_prim.pl): o SV ganha
% níveis intermediários, v_bar, como na teoria X-barra. O verbo e os
% seus complementos ficam juntos no v_bar mais baixo; cada adjunto
% forma um v_bar novo por cima:
%
%     sv -> v_bar      v_bar -> v complementos
%     v_bar -> v_bar adjunto      v_bar -> adjunto v_bar
%
% Por quê: na base, tudo o que vem depois do verbo fica lado a lado,
% e "a maçã" em "comeu a maçã na cozinha" parece tão ligada ao verbo
% quanto "na cozinha". Mas o objeto completa o verbo (comer o quê?) e
% o lugar só acrescenta uma circunstância: a X-barra põe o complemento
% dentro e o adjunto fora. Que SPs são complementos ("de café" em
% "gosto de café") diz uma pequena tabela de valência dos verbos
% comuns; os outros SPs são adjuntos. A negação e os advérbios antes do
% verbo também são adjuntos, por cima de todos.
%
% Frases que mudam de análise:
%   "o menino comeu a maçã na cozinha"
%       base:     sv,[v,[comeu] sn,[det,[a] n,[maçã]] sp,[p,[em] sn,[det,[a] n,[cozinha]]]]
%       variante: sv,[v_bar,[v_bar,[v,[comeu] sn,[det,[a] n,[maçã]]] sp,[p,[em] sn,[det,[a] n,[cozinha]]]]]
%   "eu não gosto de café"
%       base:     sv,[adv,[não] v,[gosto] sp,[p,[de] sn,[n,[café]]]]
%       variante: sv,[v_bar,[adv,[não] v_bar,[v,[gosto] sp,[p,[de] sn,[n,[café]]]]]]
%   "o trem chegou atrasado"
%       base:     sv,[v,[chegou] sadj,[adj,[atrasado]]]
%       variante: sv,[v_bar,[v_bar,[v,[chegou]] sadj,[adj,[atrasado]]]]
%
% Este arquivo é montado, na compilação, a partir das partes em
% grammars/src do repositório: as da base, com sv.pl e sv_plano.pl
% trocadas por sv_xbar.pl e, no fim, a leitura dos complementos pela
% valência dos verbos (complementos.pl).
% =====================================================================
