% =====================================================================
% GRUPO VERBAL
%
% grupo_verbal(Verbos, Papel, Numero, Pessoa, Presenca)//: um verbo
% finito, que concorda com o sujeito, e talvez auxiliares antes do
% principal ("vai comer", "tinha comido", "tem que trabalhar"), lado a
% lado na lista Verbos. Papel diz o que o último verbo pede depois:
% copula(Lema, Tempo) para um verbo de ligação, pleno(Lema) para um verbo
% pleno. Parte comum à base e às variantes que deixam os verbos lado a
% lado; as variantes de auxiliares e de clíticos têm o seu próprio.
%
%   "o menino vai comer a maçã" -> sv,[v,[vai] v,[comer] sn,[det,[a] n,[maçã]]]
%   "ela se tornou famosa"      -> sv,[vl,[se tornou] sadj,[adj,[famosa]]]
% =====================================================================

grupo_verbal(Verbos, Papel, Numero, Pessoa, Presenca) -->
    verbo(Forma, Lema, t(_, Numero, Pessoa, Tempo)),
    { finito_permitido(Tempo, Presenca) },
    resto_do_grupo(Forma, Lema, Tempo, Verbos, Papel).
grupo_verbal([vl(se, Forma)], copula('tornar-se', Tempo), Numero, Pessoa, Presenca) -->
    [se],
    verbo(Forma, tornar, t(_, Numero, Pessoa, Tempo)),
    { finito_permitido(Tempo, Presenca) }.

resto_do_grupo(Forma, Lema, _, [v(Forma)|Verbos], Papel) -->
    verbo(Forma2, Lema2, t(_, _, _, Tempo2)),
    { auxiliar(Lema, Tempo2) },
    resto_do_grupo(Forma2, Lema2, Tempo2, Verbos, Papel).
resto_do_grupo(Forma, ter, _, [v(Forma), p(que)|Verbos], Papel) -->
    [que],
    verbo(Forma2, Lema2, t(_, _, _, inf)),
    resto_do_grupo(Forma2, Lema2, inf, Verbos, Papel).
resto_do_grupo(Forma, Lema, Tempo, [vl(Forma)], copula(Lema, Tempo)) -->
    { copula(Lema) }.
resto_do_grupo(Forma, Lema, _, [v(Forma)], pleno(Lema)) -->
    { \+ so_copula(Lema) }.
