% =====================================================================
% SINTAGMA VERBAL (SV)
%
% sv_simples(Arvore, Concordancia, Presenca): um SV sem coordenação
% (sv//3, com coordenação, está no fim do arquivo).
%   Concordancia = c(Genero, Numero, Pessoa) do sujeito: o verbo
%       concorda em número e pessoa; o predicativo, em gênero e número.
%   Presenca: com_sujeito | sem_sujeito.
%
% O SV é plano: advérbio antes do verbo, negação, os verbos, o objeto ou
% o predicativo e os adjuntos (SPs e SADVs) são todos filhos do SV.
% As peças que não dependem dessa estrutura (o verbo, os auxiliares, o
% objeto, os predicativos, os adjuntos) estão em sv_comum.pl, logo
% depois.
%
%   sv(adv(não), v(V), sn(...), sp(...), sadv(...))
%
%   "o menino deu o livro à menina"
%       -> sv,[v,[deu] sn,[det,[o] n,[livro]] sp,[p,[a] sn,[det,[a] n,[menina]]]]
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
%   "ela estuda para ser médica" -> sp,[p,[para] sv,[vl,[ser] sn,[n,[médica]]]]
% ---------------------------------------------------------------------

sv_infinitivo(SV) -->
    negacao(Negacao),
    verbo(Forma, Lema, t(_, _, _, inf)),
    resto_do_grupo(Forma, Lema, inf, Verbos, Papel),
    depois_do_verbo(Papel, _, _, Depois),
    { append([Negacao, Verbos, Depois], Filhas),
      SV =.. [sv|Filhas] }.

% ---------------------------------------------------------------------
% Os verbos: um verbo finito, que concorda com o sujeito, e talvez
% verbos auxiliares antes do principal, cada um filho do SV. O último
% verbo decide o que vem depois: um verbo de ligação (vl) pede um
% predicativo; um verbo pleno (v) aceita um objeto.
%
%   "o menino vai comer a maçã" -> sv,[v,[vai] v,[comer] sn,[det,[a] n,[maçã]]]
%   "eu tenho que trabalhar"    -> sv,[v,[tenho] p,[que] v,[trabalhar]]
%   "ela está cansada"          -> sv,[vl,[está] sadj,[adj,[cansada]]]
%   "ela se tornou famosa"      -> sv,[vl,[se tornou] sadj,[adj,[famosa]]]
% ---------------------------------------------------------------------

% grupo_verbal//5 e resto_do_grupo//5 estão na parte comum grupo_verbal.pl.

% ---------------------------------------------------------------------
% Depois do verbo pleno: um objeto direto (SN), talvez nenhum, e
% adjuntos. "ir" não tem objeto direto: "foi um sucesso" é o verbo ser.
% Sem objeto, um SADJ logo depois do verbo é predicativo do sujeito e
% concorda com ele ("ela chegou atrasada").
%
%   "o menino comeu a maçã"  -> sv,[v,[comeu] sn,[det,[a] n,[maçã]]]
%   "nós almoçamos juntos"   -> sv,[v,[almoçamos] sadj,[adj,[juntos]]]
% ---------------------------------------------------------------------

depois_do_verbo(pleno(Lema), _, _, [conj(que), Oracao|Adjuntos]) -->
    oracao_completiva(Lema, Oracao),
    adjuntos(sp, Adjuntos).
depois_do_verbo(copula(parecer, _), _, _, [conj(que), Oracao]) -->
    [que],
    oracao(Oracao, _).
depois_do_verbo(pleno(Lema), Genero, Numero, Filhas) -->
    objeto_direto(Lema, Objeto, Anterior0),
    predicativo_do_sujeito(Objeto, Lema, Genero, Numero, Predicativo,
                           Anterior0, Anterior),
    adjuntos(Anterior, Adjuntos),
    { append([Objeto, Predicativo, Adjuntos], Filhas) }.
depois_do_verbo(copula(Lema, Tempo), Genero, Numero, [Predicativo|Adjuntos]) -->
    predicativo(Lema, Tempo, Genero, Numero, Predicativo, Anterior),
    adjuntos(Anterior, Adjuntos).

