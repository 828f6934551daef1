% =====================================================================
% SV PLANO: A MONTAGEM
%
% sv_simples(Arvore, Concordancia, Presenca): um SV sem coordenação
% (sv//3, com coordenação, está em coordenacao.pl).
%   Concordancia = c(Genero, Numero, Pessoa) do sujeito: o verbo
%       concorda em número e pessoa; o predicativo, em gênero e número.
%   Presenca: com_sujeito | sem_sujeito.
% sv_infinitivo(Arvore): o SV no infinitivo, termo de uma preposição.
%
% Parte comum à base e às variantes cujo SV é plano: o que vem antes do
% verbo, os verbos (grupo_verbal.pl), os complementos e os adjuntos são
% todos filhos do SV, lado a lado. Cada estrutura diz o que vem depois
% do verbo pelos seus ganchos (em sv.pl para a base).
%
%   "eu gosto de ler livros"     -> sp,[p,[de] sv,[v,[ler] sn,[n,[livros]]]]
%   "ela estuda para ser médica" -> sp,[p,[para] sv,[vl,[ser] sn,[n,[médica]]]]
% =====================================================================

sv_simples(SV, c(Genero, Numero, Pessoa), Presenca) -->
    antes_do_verbo(Presenca, Antes),
    grupo_verbal(Verbos, Papel, Clitico, Numero, Pessoa, Presenca),
    depois_do_verbo(Papel, Genero, Numero, Complementos, Adjuntos),
    { clitico_e_complementos(Clitico, Papel, Complementos),
      append([Antes, Verbos, Complementos, Adjuntos], Filhas),
      SV =.. [sv|Filhas] }.

sv_infinitivo(SV) -->
    negacao(Negacao),
    grupo_infinitivo(Verbos, Papel, Clitico),
    depois_do_verbo(Papel, _, _, Complementos, Adjuntos),
    { clitico_e_complementos(Clitico, Papel, Complementos),
      append([Negacao, Verbos, Complementos, Adjuntos], Filhas),
      SV =.. [sv|Filhas] }.
