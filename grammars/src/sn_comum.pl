% =====================================================================
% PEÇAS COMUNS DO SINTAGMA NOMINAL
%
% O que o SN usa e que não depende da sua estrutura: a leitura do nome,
% onde cabe um nome sem determinante, o adjetivo substantivado, os nomes
% próprios, os pronomes e a sequência de determinantes. A base (sn.pl) e
% as variantes do SN, que trocam só sn.pl, partilham estas regras.
% =====================================================================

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
% adjetivo depois. O SADJ depois do nome é um adjetivo só: sadj(adj(A)),
% ou sadj(adj_bar(adj(A))) numa variante com níveis intermediários.
adjetivo_lido_como_nome([], n(Forma), [SADJ]) :-
    adjetivo_sozinho(SADJ, Seguinte),
    palavra(Forma, Lema, adj, _),
    adjetivo_anteposto(Lema),
    palavra(Seguinte, _, n, _).

% Num SN com determinante, uma palavra desconhecida logo depois do nome,
% que pode ser um nome próprio, é lida como aposto ("o deputado
% pavlenko", ver nome_aposto//3), não como adjetivo.
aposto_lido_como_adjetivo([_|_], [SADJ]) :-
    adjetivo_sozinho(SADJ, Seguinte),
    desconhecida(Seguinte),
    palavra(Seguinte, _, np, _).

adjetivo_sozinho(Sintagma, Forma) :-
    Sintagma =.. [_, Filha],
    (   Filha = adj(Forma), atom(Forma)
    ->  true
    ;   compound(Filha),
        adjetivo_sozinho(Filha, Forma)
    ).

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

% ---------------------------------------------------------------------
% Nomes próprios: o nome sozinho ou com o artigo definido.
%
%   "maria chegou"        -> sn,[n,[maria]]
%   "o joão saiu"         -> sn,[det,[o] n,[joão]]
%   "nasci em são paulo"  -> sn,[n,[são paulo]]
%
% Uma forma que também é substantivo comum ou adjetivo é lida assim, não
% como nome próprio ("grande"), salvo quando a leitura comum não tem o
% número do nome próprio: "salinas" (adjetivo no plural) é um nome no
% singular em "salinas discordou". As palavras que o analisador não
% conhece têm a leitura de nome próprio dos palpites (lexico.pl).
% ---------------------------------------------------------------------

nome_proprio(n(Santo, Forma), Genero, Numero) -->
    [Santo],
    { memberchk(Santo, [são, santo, santa]) },
    nome_proprio(n(Forma), Genero, Numero).
nome_proprio(n(Forma), Genero, Numero) -->
    [Forma],
    { once(( palavra(Forma, _, np, t(Genero0, Numero0, _, _)),
             Genero0 = Genero, Numero0 = Numero,
             \+ ( palavra(Forma, _, Categoria, t(_, Numero1, _, _)),
                  memberchk(Categoria, [n, adj]),
                  Numero1 = Numero ) )) }.

% Um nome próprio em aposto, logo depois do nome comum de um SN com
% determinante e dos seus adjetivos: "o técnico zanetti", "o bom volante
% esloveno kowalczyk". Não é um adjetivo ("o carro novo") nem uma forma
% que o dicionário também conhece como adjetivo.
%
%   "o técnico zanetti" -> sn,[det,[o] n,[técnico] sn,[n,[zanetti]]]
nome_aposto(_, _, []) -->
    [].
nome_aposto([_|_], n(Comum), [n(Forma)]) -->
    [Forma],
    { atom(Comum),
      palavra(Forma, _, np, _),
      \+ ( palavra(Forma, _, adj, _), \+ desconhecida(Forma) ) }.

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
% Determinantes, todos filhos do SN e na ordem:
%   predeterminante "todo" (só antes de artigo ou demonstrativo),
%   artigo, demonstrativo ou quantificador,
%   possessivo (depois de artigo, demonstrativo ou de nada),
%   numeral, ou "outro" depois de outro determinante.
%
%   "todos os meus dois irmãos" -> sn,[det,[todos] det,[os] det,[meus] det,[dois] n,[irmãos]]
%   "esses outros livros"       -> sn,[det,[esses] det,[outros] n,[livros]]
% ---------------------------------------------------------------------

determinantes(Determinantes, Genero, Numero) -->
    predeterminante(D0, Genero, Numero),
    determinante_central(D1, Tipo1, Genero, Numero),
    { D0 == [] -> true ; memberchk(Tipo1, [art, dem]) },
    determinante_possessivo(D2, Tipo1, Genero, Numero),
    determinante_final(D3, D1, D2, Genero, Numero),
    { append([D0, D1, D2, D3], Determinantes) }.

predeterminante([], _, _) -->
    [].
predeterminante([det(Forma)], Genero, Numero) -->
    [Forma],
    { quantificador(Forma, todo, Genero, Numero) }.

determinante_central([], nenhum, _, _) -->
    [].
determinante_central([det(Forma)], Tipo, Genero, Numero) -->
    [Forma],
    { palavra(Forma, _, det, t(Genero, Numero, _, Tipo0)),
      (   var(Tipo0)
      ->  Tipo = qtf
      ;   Tipo0 \== pos, Tipo0 \== num, Tipo = Tipo0
      ) }.

determinante_possessivo([], _, _, _) -->
    [].
determinante_possessivo([det(Forma)], Tipo1, Genero, Numero) -->
    { memberchk(Tipo1, [nenhum, art, dem]) },
    [Forma],
    { palavra(Forma, _, det, t(Genero, Numero, _, pos)) }.

determinante_final([], _, _, _, _) -->
    [].
determinante_final([det(Forma)], _, _, Genero, Numero) -->
    [Forma],
    { once(( palavra(Forma, _, Categoria, t(Genero0, Numero0, _, Tipo)),
             categoria_de_numeral(Categoria, Tipo),
             Genero0 = Genero, Numero0 = Numero )) }.
determinante_final([det(Forma)], D1, D2, Genero, Numero) -->
    { D1-D2 \== []-[] },
    [Forma],
    { quantificador(Forma, outro, Genero, Numero) }.

categoria_de_numeral(det, Tipo) :- Tipo == num.
categoria_de_numeral(num, _).
