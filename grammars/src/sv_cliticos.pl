% =====================================================================
% PRONOMES OBLÍQUOS ÁTONOS COMO SN
%
% Troca clitico.pl, o gancho da árvore do pronome átono do grupo
% verbal (grupo_verbal.pl, que põe o pronome no seu lugar: antes do
% verbo finito, depois da negação, antes do verbo que um auxiliar rege,
% ou pegado ao último verbo). O que muda: o pronome é complemento do
% verbo e, na árvore, um SN com o pronome, filho do SV (na base, um pro
% solto no SV).
%
%   sv(adv(não), sn(pro(Clitico)), v(V), ...)
%
%   "a menina me viu"          -> sv,[sn,[pro,[me]] v,[viu]]
%   "ela não me viu"           -> sv,[adv,[não] sn,[pro,[me]] v,[viu]]
%   "ela vai me ajudar"        -> sv,[v,[vai] sn,[pro,[me]] v,[ajudar]]
%   "ela veio para me ver"     -> sp,[p,[para] sv,[sn,[pro,[me]] v,[ver]]]
%   "diga-me"                  -> sv,[v,[diga] sn,[pro,[me]]]
% =====================================================================

arvore_do_clitico(Forma, sn(pro(Forma))).
