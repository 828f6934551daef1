% =====================================================================
% SINTAGMA VERBAL (SV) COM QUADROS DE VALÊNCIA
%
% sv_simples(Arvore, Concordancia, Presenca): um SV sem coordenação
% (sv//3, com coordenação, está no fim do arquivo).
%   Concordancia = c(Genero, Numero, Pessoa) do sujeito: o verbo
%       concorda em número e pessoa; o predicativo, em gênero e número.
%   Presenca: com_sujeito | sem_sujeito.
%
% Como na base, o SV é plano: advérbio antes do verbo, negação, os
% verbos, os complementos e os adjuntos são todos filhos do SV. O que
% muda: cada verbo pleno diz, pela sua valência, que complementos pede
% (valencia/2, mais abaixo): nenhum, um objeto direto, um SP com uma
% preposição certa, um objeto direto e um indireto, dois SPs. Um verbo
% que pede complemento não fica sem ele ("a menina gosta" não tem
% análise); o SP que o verbo rege é dele e não do SN anterior ("tirou o
% livro da mochila"); o objeto indireto pode vir antes do direto ("deu à
% menina o livro").
%
%   sv(v(V), sn(...), sp(...), sadv(...))
%
%   "o menino deu à menina o livro"
%       -> sv,[v,[deu] sp,[p,[a] sn,[det,[a] n,[menina]]] sn,[det,[o] n,[livro]]]
%   "eu não gosto de café"
%       -> sv,[adv,[não] v,[gosto] sp,[p,[de] sn,[n,[café]]]]
% =====================================================================

sv_simples(SV, c(Genero, Numero, Pessoa), Presenca) -->
    antes_do_verbo(Presenca, Antes),
    grupo_verbal(Verbos, Papel, Numero, Pessoa, Presenca),
    depois_do_verbo(Papel, Genero, Numero, Depois),
    { append([Antes, Verbos, Depois], Filhas),
      SV =.. [sv|Filhas] }.

% ---------------------------------------------------------------------
% SV no infinitivo, termo de uma preposição.
%
%   "eu gosto de ler livros"  -> sp,[p,[de] sv,[v,[ler] sn,[n,[livros]]]]
%   "ela saiu para comprar pão para a mãe"
%       -> sp,[p,[para] sv,[v,[comprar] sn,[n,[pão]] sp,[p,[para] sn,[det,[a] n,[mãe]]]]]
% ---------------------------------------------------------------------

sv_infinitivo(SV) -->
    negacao(Negacao),
    verbo(Forma, Lema, t(_, _, _, inf)),
    resto_do_grupo(Forma, Lema, inf, Verbos, Papel),
    depois_do_verbo(Papel, _, _, Depois),
    { append([Negacao, Verbos, Depois], Filhas),
      SV =.. [sv|Filhas] }.

% ---------------------------------------------------------------------
% Os verbos, como na base: um verbo finito, que concorda com o sujeito,
% e talvez auxiliares antes do principal, cada um filho do SV. O último
% verbo decide o que vem depois, e a sua valência, que complementos.
%
%   "o menino vai comer a maçã" -> sv,[v,[vai] v,[comer] sn,[det,[a] n,[maçã]]]
%   "ela está cansada"          -> sv,[vl,[está] sadj,[adj,[cansada]]]
% ---------------------------------------------------------------------

% grupo_verbal//5 e resto_do_grupo//5 estão na parte comum grupo_verbal.pl.

% ---------------------------------------------------------------------
% Depois do verbo pleno: os complementos de um dos seus quadros (ou uma
% oração com "que", depois de um verbo de dizer ou pensar), depois os
% adjuntos. Sem complemento, um SADJ logo depois do verbo é predicativo
% do sujeito ("ela chegou atrasada"). Depois do verbo de ligação, o
% predicativo, como na base.
%
%   "ela tirou o livro da mochila"
%       -> sv,[v,[tirou] sn,[det,[o] n,[livro]] sp,[p,[de] sn,[det,[a] n,[mochila]]]]
%   "ela falou com a professora sobre a prova"
%       -> sv,[v,[falou] sp,[p,[com] ...] sp,[p,[sobre] ...]]
% ---------------------------------------------------------------------

depois_do_verbo(pleno(Lema), _, _, [conj(que), Oracao|Adjuntos]) -->
    oracao_completiva(Lema, Oracao),
    adjuntos(sp, Adjuntos).
depois_do_verbo(copula(parecer, _), _, _, [conj(que), Oracao]) -->
    [que],
    oracao(Oracao, _).
depois_do_verbo(pleno(Lema), Genero, Numero, Filhas) -->
    complementos(Lema, estrita, Complementos, Anterior0, Quadro),
    predicativo_do_sujeito(Complementos, Lema, Genero, Numero, Predicativo,
                           Anterior0, Anterior),
    adjuntos(Anterior, Adjuntos),
    { \+ complemento_esquecido(Lema, estrita, Quadro, Complementos, Adjuntos),
      append([Complementos, Predicativo, Adjuntos], Filhas) }.
depois_do_verbo(copula(Lema, Tempo), Genero, Numero, [Predicativo|Adjuntos]) -->
    predicativo(Lema, Tempo, Genero, Numero, Predicativo, Anterior),
    adjuntos(Anterior, Adjuntos).
