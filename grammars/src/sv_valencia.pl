% =====================================================================
% SINTAGMA VERBAL (SV) COM QUADROS DE VALÊNCIA
%
% Troca sv.pl, os ganchos do que vem depois do verbo; a montagem do SV
% é a da base (sv_plano.pl).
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

% ---------------------------------------------------------------------
% Depois do verbo pleno: os complementos de um dos seus quadros, depois
% os adjuntos. Sem complemento, um SADJ logo depois do verbo é
% predicativo do sujeito ("ela chegou atrasada"). Depois do verbo de
% ligação, o predicativo, como na base.
%
%   "ela tirou o livro da mochila"
%       -> sv,[v,[tirou] sn,[det,[o] n,[livro]] sp,[p,[de] sn,[det,[a] n,[mochila]]]]
%   "ela falou com a professora sobre a prova"
%       -> sv,[v,[falou] sp,[p,[com] ...] sp,[p,[sobre] ...]]
% ---------------------------------------------------------------------

depois_do_verbo_pleno(Lema, Genero, Numero, Complementos, Adjuntos) -->
    depois_pela_valencia(estrita, Lema, Genero, Numero, Complementos0,
                         Predicativo, Adjuntos),
    { append(Complementos0, Predicativo, Complementos) }.

predicativo_na_estrutura(_, Predicativo, _, Predicativo).
