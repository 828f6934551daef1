% =====================================================================
% SINTAGMA NOMINAL (SN) COM GRUPO DE DETERMINANTES
%
% O SN é o da base (sn.pl), que põe lado a lado os determinantes, um
% adjetivo anteposto, o nome, um SADJ e um SP com "de". O que muda são
% os determinantes: uma sequência de dois ou mais forma um constituinte
% det, em que cada um tem o rótulo do seu lugar (predeterm, det, posdeterm).
% Esta parte toma o lugar de sn_grupo.pl. (A sequência, o nome, os
% nomes próprios e os pronomes estão em sn_comum.pl.)
%
%   sn(det(predeterm(P), det(D), posdeterm(Q)), n(N), ...)   sn(det(D), n(N))
%
%   "o meu irmão"   -> sn,[det,[det,[o] posdeterm,[meu]] n,[irmão]]
%   "o menino"      -> sn,[det,[o] n,[menino]]
% =====================================================================

% ---------------------------------------------------------------------
% Grupo de determinantes. Uma sequência de dois ou mais determinantes é
% um constituinte det, e cada um tem o rótulo do seu lugar nela:
%   predeterm  o predeterminante "todo" ou "ambos", antes de artigo ou
%           demonstrativo;
%   det     o determinante central: o primeiro que não é predeterminante
%           (artigo, demonstrativo, quantificador, "mais de" e "cerca
%           de" antes de um numeral, ou o possessivo
%           quando não há artigo: "meus dois irmãos");
%   posdeterm  os que vêm depois dele: o possessivo depois do artigo, o
%           numeral, "outro".
% Um determinante sozinho continua a ser det, como na base.
%
%   "todos os alunos"
%       -> sn,[det,[predeterm,[todos] det,[os]] n,[alunos]]
%   "esses dois livros"
%       -> sn,[det,[det,[esses] posdeterm,[dois]] n,[livros]]
%   "todos os meus dois irmãos"
%       -> sn,[det,[predeterm,[todos] det,[os] posdeterm,[meus] posdeterm,[dois]] n,[irmãos]]
% ---------------------------------------------------------------------

grupo_de_determinantes(Determinantes, Determinantes) :-
    Determinantes = [_], !.
grupo_de_determinantes([], []).
grupo_de_determinantes(Determinantes, [Grupo]) :-
    rotulos(Determinantes, Rotulados),
    Grupo =.. [det|Rotulados].

rotulos([det(Primeiro), det(Segundo)|Outros], [predeterm(Primeiro), det(Segundo)|Depois]) :-
    predeterminante(Primeiro, _, _),
    palavra(Segundo, _, det, t(_, _, _, Tipo)),
    memberchk(Tipo, [art, dem]), !,
    maplist(pos_determinante, Outros, Depois).
rotulos([Central|Outros], [Central|Depois]) :-
    maplist(pos_determinante, Outros, Depois).

pos_determinante(det(Forma), posdeterm(Forma)).
