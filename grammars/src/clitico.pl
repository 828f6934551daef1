% ---------------------------------------------------------------------
% O pronome átono na base: um pro, filho do SV, no lugar em que aparece
% (o grupo verbal está em grupo_verbal.pl). Uma variante troca esta
% parte para lhe dar outra árvore ou para restringir o acusativo.
%
%   "ela me viu"   -> sv,[pro,[me] v,[viu]]
%   "diga-me"      -> sv,[v,[diga] pro,[me]]
% ---------------------------------------------------------------------

arvore_do_clitico(Forma, pro(Forma)).

% Sem tabela de valência, todo verbo pleno pode ter objeto direto.
verbo_com_objeto(_).
