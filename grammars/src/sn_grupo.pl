% ---------------------------------------------------------------------
% Os determinantes de um SN ficam lado a lado, cada um filho do SN:
% grupo_de_determinantes(Determinantes, Filhas) não os agrupa. Uma
% variante troca esta parte para os agrupar num constituinte.
%
%   "todos os alunos"  -> sn,[det,[todos] det,[os] n,[alunos]]
% ---------------------------------------------------------------------

grupo_de_determinantes(Determinantes, Determinantes).
