% ---------------------------------------------------------------------
% O pronome átono na base: um pro, filho do SV, no lugar em que aparece
% (o grupo verbal está em grupo_verbal.pl). Uma variante troca esta
% parte para lhe dar outra árvore.
%
%   "ela me viu"   -> sv,[pro,[me] v,[viu]]
%   "diga-me"      -> sv,[v,[diga] pro,[me]]
% ---------------------------------------------------------------------

arvore_do_clitico(Forma, pro(Forma)).
