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
    depois_do_verbo(Papel, Genero, Numero, Complementos0, Adjuntos0),
    predicativo_do_pronome(Clitico, Papel, Complementos0, Adjuntos0,
                           Complementos, Adjuntos),
    { clitico_e_complementos(Clitico, Papel, Complementos),
      principal_admite_sujeito(Papel, Complementos, Adjuntos, Numero, Presenca) },
    principal_coordenado(Verbos, Complementos, Adjuntos, Genero, Numero,
                         Depois),
    { append([Antes, Depois], Filhas),
      SV =.. [sv|Filhas] }.

% ---------------------------------------------------------------------
% Depois de um auxiliar, dois verbos principais coordenados na mesma
% forma, cada um com os seus complementos: "tinha deixado a casa e
% trazido o carro", "vai comprar pão e voltar". Os dois formam um SV
% coordenado, depois dos auxiliares:
%
%   "vou comprar pão e voltar"
%       -> sv,[v,[vou] sv,[sv,[v,[comprar] sn,[n,[pão]]] conj,[e] sv,[v,[voltar]]]]
% ---------------------------------------------------------------------

principal_coordenado(Verbos, Complementos, Adjuntos, _, _, Filhas) -->
    { append([Verbos, Complementos, Adjuntos], Filhas) }.
principal_coordenado(Verbos, Complementos, Adjuntos, Genero, Numero, Filhas) -->
    { append(Auxiliares, [v(Forma)], Verbos),
      Auxiliares = [_|_],
      last(Auxiliares, v(Auxiliar)),
      palavra(Forma, _, v, t(_, _, _, Tempo)),
      memberchk(Tempo, [inf, pp, ger]),
      once(( palavra(Auxiliar, LemaDoAuxiliar, v, _),
             auxiliar(LemaDoAuxiliar, Tempo) )),
      append(Complementos, Adjuntos, Complementos0),
      Primeiro =.. [sv, v(Forma)|Complementos0] },
    conjuncao(Conjuncao, [e, ou, mas]),
    verbo(Forma2, Lema2, t(_, _, _, Tempo)),
    { \+ so_copula(Lema2) },
    depois_do_verbo(pleno(Lema2), Genero, Numero, Complementos2, Adjuntos2),
    { append([[v(Forma2)], Complementos2, Adjuntos2], Filhas2),
      Segundo =.. [sv|Filhas2],
      append(Auxiliares, [sv(Primeiro, conj(Conjuncao), Segundo)], Filhas) }.

sv_infinitivo(SV) -->
    negacao(Negacao),
    grupo_infinitivo(Verbos, Papel, Clitico),
    depois_do_verbo(Papel, _, _, Complementos, Adjuntos),
    { clitico_e_complementos(Clitico, Papel, Complementos),
      append([Negacao, Verbos, Complementos, Adjuntos], Filhas),
      SV =.. [sv|Filhas] }.
