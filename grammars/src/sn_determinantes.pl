% =====================================================================
% SINTAGMA NOMINAL (SN) COM GRUPO DE DETERMINANTES
%
% sn_simples(Arvore, Concordancia, Funcao): um SN sem coordenação (a
% coordenação, sn//3, está com as outras no fim do arquivo).
%   Concordancia = c(Genero, Numero, Pessoa): os traços do SN, que o
%       sujeito passa ao verbo.
%   Funcao: sujeito | objeto | predicativo | termo(Preposicao), o lugar
%       do SN na oração; decide que pronomes cabem ("eu" é sujeito,
%       "mim" vem depois de preposição) e onde cabe um nome sem
%       determinante.
%
% Como na base, o SN põe lado a lado os determinantes, um adjetivo
% anteposto, o nome, um SADJ e um SP com "de". O que muda são os
% determinantes: uma sequência de dois ou mais forma um constituinte
% det, em que cada um tem o rótulo do seu lugar (predet, det, posdet);
% mais abaixo, em "Grupo de determinantes". (A sequência, o nome, os
% nomes próprios e os pronomes estão em sn_comum.pl.)
%
%   sn(det(predet(P), det(D), posdet(Q)), n(N), ...)   sn(det(D), n(N))
%
%   "o meu irmão"   -> sn,[det,[det,[o] posdet,[meu]] n,[irmão]]
%   "o menino"      -> sn,[det,[o] n,[menino]]
% =====================================================================

sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    determinantes(Determinantes, Genero, Numero),
    adjetivos_antepostos(Antes, Genero, Numero),
    nome(Nome, Genero, Numero),
    { nucleo_possivel(Determinantes, Antes, Nome, Genero, Numero, Funcao) },
    adjetivos_pospostos(Depois, Genero, Numero),
    { \+ adjetivo_lido_como_nome(Antes, Nome, Depois) },
    complemento_nominal(Complemento),
    { grupo_de_determinantes(Determinantes, Grupo),
      append([Grupo, Antes, [Nome|Depois], Complemento], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    determinantes([Determinante|Determinantes], Genero, Numero),
    { Determinante = det(Primeiro), \+ palavra(Primeiro, _, preadv, _) },
    adjetivo_substantivado(Nome, Genero, Numero),
    adjetivos_pospostos(Depois, Genero, Numero),
    complemento_nominal(Complemento),
    { grupo_de_determinantes([Determinante|Determinantes], Grupo),
      append([Grupo, [Nome|Depois], Complemento], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    artigo_do_nome_proprio(Artigo, Genero, Numero),
    nome_proprio(Nome, Genero, Numero),
    { append(Artigo, [Nome], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(sn(pro(Forma)), c(Genero, Numero, Pessoa), Funcao) -->
    [Forma],
    { palavra(Forma, _, pro, t(Genero, Numero, Pessoa0, Caso)),
      caso_permitido(Caso, Funcao),
      terceira_por_omissao(Pessoa0, Pessoa) }.

complemento_nominal([]) -->
    [].
complemento_nominal([SP]) -->
    sp_do_nome(SP).

% ---------------------------------------------------------------------
% Grupo de determinantes. Uma sequência de dois ou mais determinantes é
% um constituinte det, e cada um tem o rótulo do seu lugar nela:
%   predet  o predeterminante "todo", antes de artigo ou demonstrativo;
%   det     o determinante central: o primeiro que não é predeterminante
%           (artigo, demonstrativo, quantificador, ou o possessivo
%           quando não há artigo: "meus dois irmãos");
%   posdet  os que vêm depois dele: o possessivo depois do artigo, o
%           numeral, "outro".
% Um determinante sozinho continua a ser det, como na base.
%
%   "todos os alunos"
%       -> sn,[det,[predet,[todos] det,[os]] n,[alunos]]
%   "esses dois livros"
%       -> sn,[det,[det,[esses] posdet,[dois]] n,[livros]]
%   "todos os meus dois irmãos"
%       -> sn,[det,[predet,[todos] det,[os] posdet,[meus] posdet,[dois]] n,[irmãos]]
% ---------------------------------------------------------------------

grupo_de_determinantes(Determinantes, Determinantes) :-
    Determinantes = [_], !.
grupo_de_determinantes([], []).
grupo_de_determinantes(Determinantes, [Grupo]) :-
    rotulos(Determinantes, Rotulados),
    Grupo =.. [det|Rotulados].

rotulos([det(Primeiro), det(Segundo)|Outros], [predet(Primeiro), det(Segundo)|Depois]) :-
    quantificador(Primeiro, todo, _, _),
    palavra(Segundo, _, det, t(_, _, _, Tipo)),
    memberchk(Tipo, [art, dem]), !,
    maplist(pos_determinante, Outros, Depois).
rotulos([det(Central)|Outros], [det(Central)|Depois]) :-
    maplist(pos_determinante, Outros, Depois).

pos_determinante(det(Forma), posdet(Forma)).
