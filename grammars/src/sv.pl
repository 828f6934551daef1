% =====================================================================
% SINTAGMA VERBAL (SV): O QUE VEM DEPOIS DO VERBO
%
% O SV da base é plano: advérbio antes do verbo, negação, os verbos, o
% objeto ou o predicativo e os adjuntos (SPs e SADVs) são todos filhos
% do SV. A sua montagem (sv_simples//3, sv_infinitivo//1) está em
% sv_plano.pl, os verbos em grupo_verbal.pl, e o que vem depois do verbo
% (depois_do_verbo//5: a oração com "que", o predicativo do verbo de
% ligação) em sv_comum.pl. Esta parte diz só o que cada estrutura de SV
% escolhe, pelos dois ganchos que depois_do_verbo//5 chama:
%   depois_do_verbo_pleno(Lema, Genero, Numero, Complementos, Adjuntos)//
%       o que segue um verbo pleno;
%   predicativo_na_estrutura(Lema, Predicativo, Adjuntos, Complemento)
%       como o predicativo do verbo de ligação entra no SV.
%
%   sv(adv(não), v(V), sn(...), sp(...), sadv(...))
%
%   "o menino deu o livro à menina"
%       -> sv,[v,[deu] sn,[det,[o] n,[livro]] sp,[p,[a] sn,[det,[a] n,[menina]]]]
%   "eu não gosto de café"
%       -> sv,[adv,[não] v,[gosto] sp,[p,[de] sn,[n,[café]]]]
% =====================================================================

% ---------------------------------------------------------------------
% Depois do verbo pleno: um objeto direto (SN), talvez nenhum, e
% adjuntos. "ir" não tem objeto direto: "foi um sucesso" é o verbo ser.
% Sem objeto, um SADJ logo depois do verbo é predicativo do sujeito e
% concorda com ele ("ela chegou atrasada").
%
%   "o menino comeu a maçã"  -> sv,[v,[comeu] sn,[det,[a] n,[maçã]]]
%   "nós almoçamos juntos"   -> sv,[v,[almoçamos] sadj,[adj,[juntos]]]
% ---------------------------------------------------------------------

depois_do_verbo_pleno(Lema, Genero, Numero, Complementos, Adjuntos) -->
    objeto_direto(Lema, Objeto, Anterior0),
    predicativo_do_sujeito(Objeto, Lema, Genero, Numero, Predicativo,
                           Anterior0, Anterior),
    adjuntos(Anterior, Adjuntos),
    { append(Objeto, Predicativo, Complementos) }.

% O predicativo do objeto, depois dele, com tornar, deixar, considerar,
% manter...: um SN com determinante ("considerou a proposta uma
% provocação") ou um SADJ que concorda com o objeto quando este acaba num
% SP ou numa relativa ("tornaram os códigos de ética ultrapassados"; sem
% isso, "considera a proposta inviável" tem o adjetivo no SN); "deixar
% claro que" com a oração.
%
%   "o ministro considerou a proposta uma provocação"
%       -> sv,[v,[considerou] sn,[det,[a] n,[proposta]] sn,[det,[uma] n,[provocação]]]
depois_do_verbo_pleno(Lema, _, _, [SN, Predicativo], Adjuntos) -->
    { predicativo_do_objeto_na_base(Lema, Tipo) },
    sn(SN, c(Genero, Numero, _), objeto),
    { \+ nome_mal_lido(Lema, SN) },
    predicativo_do_objeto_na_base(Tipo, SN, Genero, Numero, Predicativo),
    adjuntos(sn, Adjuntos).
% O predicativo do objeto antes dele, um adjetivo só, quando o objeto tem
% determinante: "a medida tornou possível a aprovação", "considera
% injustas as acusações" -> sv,[v,[considera] sadj,[adj,[injustas]]
% sn,[det,[as] n,[acusações]]]. Um adjetivo que também é advérbio fica
% com a leitura do advérbio entre o verbo e o objeto ("deixou claro o
% objetivo").
depois_do_verbo_pleno(Lema, _, _, [SADJ, SN], Adjuntos) -->
    { predicativo_antes_do_objeto(Lema) },
    [Adjetivo],
    { once(palavra(Adjetivo, _, adj, _)),
      \+ palavra(Adjetivo, _, adv, _) },
    \+ \+ determinante_seguinte,
    { phrase(sadj(SADJ, Genero, Numero), [Adjetivo]) },
    sn(SN, c(Genero, Numero, _), objeto),
    { SN =.. [sn, Primeira|_],
      functor(Primeira, det, _) },
    adjuntos(sn, Adjuntos).
depois_do_verbo_pleno(Lema, _, _, [sadj(adj(Forma)), conj(que), Oracao], []) -->
    { memberchk(Lema, [deixar, tornar]) },
    [Forma],
    { memberchk(Forma, [claro, evidente, explícito, público]) },
    [que],
    oracao(Oracao, _).

% Os verbos do predicativo do objeto que é um SADJ, um fato por verbo (a
% regra acima é tentada a cada verbo).
predicativo_antes_do_objeto(tornar).
predicativo_antes_do_objeto(deixar).
predicativo_antes_do_objeto(manter).
predicativo_antes_do_objeto(considerar).
predicativo_antes_do_objeto(julgar).
predicativo_antes_do_objeto(achar).
predicativo_antes_do_objeto(encontrar).
predicativo_antes_do_objeto(declarar).

predicativo_do_objeto_na_base(Lema, Tipo) :-
    member(Lema-Tipo, [tornar-sadj, deixar-sadj, manter-sadj,
                          considerar-sadj, julgar-sadj, achar-sadj,
                          encontrar-sadj, declarar-sadj,
                          considerar-sn, julgar-sn, achar-sn, chamar-sn,
                          eleger-sn, nomear-sn, tornar-sn]).

predicativo_do_objeto_na_base(sadj, SN, Genero, Numero, SADJ) -->
    { SN =.. [sn|Filhas],
      last(Filhas, Ultima),
      functor(Ultima, Rotulo, _),
      memberchk(Rotulo, [sp, orel]) },
    sadj(SADJ, Genero, Numero).
predicativo_do_objeto_na_base(sn, _, _, _, Predicativo) -->
    sn(Predicativo, _, predicativo),
    { Predicativo =.. [sn, Primeira|_],
      functor(Primeira, det, _) }.

% O predicativo do verbo de ligação é filho do SV, como está.
predicativo_na_estrutura(_, Predicativo, _, Predicativo).
