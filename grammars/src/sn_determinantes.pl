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
% mais abaixo, em "Determinantes".
%
%   sn(det(predet(P), det(D), posdet(Q)), n(N), ...)   sn(det(D), n(N))
%
%   "o meu irmão"  -> sn,[det,[det,[o] posdet,[meu]] n,[irmão]]
%   "ele bebe água" -> sn,[pro,[ele]] ... sn,[n,[água]]
% =====================================================================

sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    determinantes(Determinantes, Grupo, Genero, Numero),
    adjetivos_antepostos(Antes, Genero, Numero),
    nome(Nome, Genero, Numero),
    { nucleo_possivel(Determinantes, Antes, Nome, Genero, Numero, Funcao) },
    adjetivos_pospostos(Depois, Genero, Numero),
    { \+ adjetivo_lido_como_nome(Antes, Nome, Depois) },
    complemento_nominal(Complemento),
    { append([Grupo, Antes, [Nome|Depois], Complemento], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    determinantes([det(Primeiro)|_], Grupo, Genero, Numero),
    { \+ palavra(Primeiro, _, preadv, _) },
    adjetivo_substantivado(Nome, Genero, Numero),
    adjetivos_pospostos(Depois, Genero, Numero),
    complemento_nominal(Complemento),
    { append([Grupo, [Nome|Depois], Complemento], Filhas),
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

nome(n(Forma), Genero, Numero) -->
    [Forma],
    { distinct(Genero-Numero, palavra(Forma, _, n, t(Genero, Numero, _, _))) }.

% Um SN adjunto é uma expressão de tempo com determinante ("todos os
% dias", "esta semana"). Um nome sem determinante nem adjetivo anteposto
% ("água", "livros"):
%   - não vem depois da preposição "a" quando pode ser feminino
%     singular, pois então "a" seria o artigo ("comeu a maçã");
%   - fora de um SP, não é uma forma que também é advérbio ("começou
%     tarde"; mas "de tarde", "em cima").
% Um predicativo cujo nome também é adjetivo é lido como SADJ ("é
% brasileiro", "é muito paciente"), salvo com artigo ou outro
% determinante que não seja de grau ("é um brasileiro").
nucleo_possivel(Determinantes, _, n(Forma), _, _, adjunto) :- !,
    Determinantes = [_|_],
    palavra(Forma, Lema, n, _),
    nome_de_tempo(Lema), !.
nucleo_possivel(Determinantes, Antes, n(Forma), _, _, predicativo) :-
    palavra(Forma, _, adj, _),
    \+ ( Determinantes = [det(D)|_], \+ palavra(D, _, preadv, _) ),
    \+ Antes = [_|_], !,
    fail.
nucleo_possivel([_|_], _, _, _, _, _) :- !.
nucleo_possivel(_, [_|_], _, _, _, _) :- !.
nucleo_possivel([], [], n(Forma), Genero, Numero, Funcao) :-
    (   Funcao == termo(a)
    ->  \+ (Genero = f, Numero = sg)
    ;   Funcao = termo(_)
    ->  true
    ;   \+ palavra(Forma, _, adv, _)
    ).

% "o velho pescador": um adjetivo que costuma vir antes do nome, seguido
% de um nome, é lido como adjetivo anteposto, não como nome com o
% adjetivo depois.
adjetivo_lido_como_nome([], n(Forma), [sadj(adj(Seguinte))]) :-
    palavra(Forma, Lema, adj, _),
    adjetivo_anteposto(Lema),
    palavra(Seguinte, _, n, _).

nome_de_tempo(Lema) :-
    memberchk(Lema, [dia, semana, mês, ano, noite, manhã, tarde, vez, hora,
                     minuto, momento, domingo, segunda, terça, quarta,
                     quinta, sexta, sábado, fim, verão, inverno, outono,
                     primavera, século, época, madrugada]).

% ---------------------------------------------------------------------
% Adjetivo substantivado: depois de um determinante, um adjetivo que
% não é também substantivo faz de nome. O determinante não é uma palavra
% de grau: "muito alto" é um SADJ.
%
%   "o doce está na geladeira" -> sn,[det,[o] n,[doce]]
%   "os pobres sofrem"         -> sn,[det,[os] n,[pobres]]
% ---------------------------------------------------------------------

adjetivo_substantivado(n(Forma), Genero, Numero) -->
    [Forma],
    { \+ palavra(Forma, _, n, _),
      distinct(Genero-Numero, palavra(Forma, _, adj, t(Genero, Numero, _, _))) }.

complemento_nominal([]) -->
    [].
complemento_nominal([SP]) -->
    sp_do_nome(SP).

% ---------------------------------------------------------------------
% Nomes próprios: o nome sozinho ou com o artigo definido.
%
%   "maria chegou"        -> sn,[n,[maria]]
%   "o joão saiu"         -> sn,[det,[o] n,[joão]]
%   "nasci em são paulo"  -> sn,[n,[são paulo]]
%
% Uma forma que também é substantivo comum já é lida como nome comum; uma
% que também é adjetivo ("grande") não é lida como nome próprio.
% ---------------------------------------------------------------------

nome_proprio(n(Santo, Forma), Genero, Numero) -->
    [Santo],
    { memberchk(Santo, [são, santo, santa]) },
    nome_proprio(n(Forma), Genero, Numero).
nome_proprio(n(Forma), Genero, Numero) -->
    [Forma],
    { \+ palavra(Forma, _, n, _),
      \+ palavra(Forma, _, adj, _),
      once(( palavra(Forma, _, np, t(Genero0, Numero0, _, _)),
             Genero0 = Genero, Numero0 = Numero )) }.

artigo_do_nome_proprio([], _, _) -->
    [].
artigo_do_nome_proprio([det(Forma)], Genero, Numero) -->
    [Forma],
    { artigo(Forma, o, Genero, Numero) }.

% ---------------------------------------------------------------------
% Pronomes: o caso decide o lugar.
%   reto (eu, tu): sujeito ou predicativo ("sou eu");
%   obliquo (mim, ti, si): depois de preposição ("para mim");
%   atono (me, te, lhe...): nunca como SN;
%   os outros (ele, você, nós, isso...): em qualquer lugar.
% ---------------------------------------------------------------------

caso_permitido(_, adjunto) :-
    !, fail.
caso_permitido(Caso, _) :-
    var(Caso), !.
caso_permitido(reto, Funcao) :-
    memberchk(Funcao, [sujeito, predicativo]).
caso_permitido(obliquo, termo(_)).

terceira_por_omissao(Pessoa0, Pessoa) :-
    (   var(Pessoa0)
    ->  Pessoa = 3
    ;   Pessoa = Pessoa0
    ).

% ---------------------------------------------------------------------
% Determinantes. Uma sequência de determinantes é um constituinte det,
% e cada um deles tem o rótulo do seu lugar na sequência:
%   predet  o predeterminante "todo" ou "ambos", só antes de artigo ou
%           demonstrativo;
%   det     o determinante central: artigo, demonstrativo ou
%           quantificador, ou o possessivo quando não há outro;
%   posdet  os pós-determinantes: o possessivo depois do artigo ou do
%           demonstrativo, um quantificador (outro, pouco, muito,
%           vários, tanto) e o numeral, nessa ordem.
% Um determinante sozinho continua a ser det, como na base. Todos
% concordam com o nome em gênero e número.
%
%   "todos os alunos"
%       -> sn,[det,[predet,[todos] det,[os]] n,[alunos]]
%   "esses dois livros"
%       -> sn,[det,[det,[esses] posdet,[dois]] n,[livros]]
%   "os meus outros dois irmãos"
%       -> sn,[det,[det,[os] posdet,[meus] posdet,[outros] posdet,[dois]] n,[irmãos]]
%   "os poucos amigos"
%       -> sn,[det,[det,[os] posdet,[poucos]] n,[amigos]]
%
% determinantes(Determinantes, Grupo, Genero, Numero): Determinantes é
% a lista das palavras, det(Forma) cada uma, para as verificações do
% SN; Grupo é o que entra na árvore: nada, um det ou o grupo.
% ---------------------------------------------------------------------

determinantes(Determinantes, Grupo, Genero, Numero) -->
    predeterminante(D0, Genero, Numero),
    determinante_central(D1, Tipo1, Genero, Numero),
    { D0 == [] -> true ; memberchk(Tipo1, [art, dem]) },
    determinante_possessivo(D2, Tipo1, Genero, Numero),
    quantificador_posposto(D3, Tipo1, D2, Genero, Numero),
    numeral(D4, Genero, Numero),
    { rotulos_dos_determinantes(D0, D1, D2, D3, D4, Rotulados),
      grupo_de_determinantes(Rotulados, Grupo),
      maplist(palavra_do_determinante, Rotulados, Determinantes) }.

predeterminante([], _, _) -->
    [].
predeterminante([Forma], Genero, Numero) -->
    [Forma],
    { quantificador(Forma, Lema, Genero, Numero),
      memberchk(Lema, [todo, ambos]) }.

determinante_central([], nenhum, _, _) -->
    [].
determinante_central([Forma], Tipo, Genero, Numero) -->
    [Forma],
    { palavra(Forma, _, det, t(Genero, Numero, _, Tipo0)),
      (   var(Tipo0)
      ->  Tipo = qtf
      ;   Tipo0 \== pos, Tipo0 \== num, Tipo = Tipo0
      ) }.

determinante_possessivo([], _, _, _) -->
    [].
determinante_possessivo([Forma], Tipo1, Genero, Numero) -->
    { memberchk(Tipo1, [nenhum, art, dem]) },
    [Forma],
    { palavra(Forma, _, det, t(Genero, Numero, _, pos)) }.

% "outro" segue qualquer determinante ("alguns outros livros"); os
% outros quantificadores, só o artigo, o demonstrativo ou o possessivo
% ("os poucos amigos", "meus muitos livros").
quantificador_posposto([], _, _, _, _) -->
    [].
quantificador_posposto([Forma], Tipo1, D2, Genero, Numero) -->
    { Tipo1-D2 \== nenhum-[] },
    [Forma],
    { quantificador(Forma, Lema, Genero, Numero),
      (   Lema == outro
      ->  true
      ;   memberchk(Lema, [pouco, muito, vários, tanto]),
          ( memberchk(Tipo1, [art, dem]) ; D2 \== [] )
      ) }.

numeral([], _, _) -->
    [].
numeral([Forma], Genero, Numero) -->
    [Forma],
    { once(( palavra(Forma, _, Categoria, t(Genero0, Numero0, _, Tipo)),
             categoria_de_numeral(Categoria, Tipo),
             Genero0 = Genero, Numero0 = Numero )) }.

categoria_de_numeral(det, Tipo) :- Tipo == num.
categoria_de_numeral(num, _).

% O possessivo é o determinante central quando não há artigo nem
% demonstrativo antes dele ("meus dois irmãos").
rotulos_dos_determinantes(D0, D1, D2, D3, D4, Rotulados) :-
    (   D1 == []
    ->  RotuloDoPossessivo = det
    ;   RotuloDoPossessivo = posdet
    ),
    findall(predet(F), member(F, D0), R0),
    findall(det(F), member(F, D1), R1),
    findall(Rotulado, ( member(F, D2), Rotulado =.. [RotuloDoPossessivo, F] ), R2),
    findall(posdet(F), ( member(F, D3) ; member(F, D4) ), R3),
    append([R0, R1, R2, R3], Rotulados).

grupo_de_determinantes([], []).
grupo_de_determinantes([Rotulado], [det(Forma)]) :-
    Rotulado =.. [_, Forma].
grupo_de_determinantes([Primeiro, Segundo|Outros], [Grupo]) :-
    Grupo =.. [det, Primeiro, Segundo|Outros].

palavra_do_determinante(Rotulado, det(Forma)) :-
    Rotulado =.. [_, Forma].
