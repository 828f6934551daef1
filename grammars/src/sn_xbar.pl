% =====================================================================
% SINTAGMA NOMINAL (SN) EM X-BARRA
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
% O nome projeta um nível intermediário, n_bar, e cada modificador se
% junta a um n_bar e forma outro n_bar, um nível acima: primeiro os
% adjetivos pospostos, depois os SPs, por fim o adjetivo anteposto. Os
% determinantes ficam fora, filhos do SN.
%
%   sn -> det* n_bar
%   n_bar -> n | n_bar sadj | n_bar sp | adj n_bar
%
%   "a casa amarela"     -> sn,[det,[a] n_bar,[n_bar,[n,[casa]]] sadj,[adj,[amarela]]]]
%   "ele bebe água"      -> sn,[pro,[ele]] ... sn,[n_bar,[n,[água]]]
% =====================================================================

sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    determinantes(Determinantes, Genero, Numero),
    adjetivos_antepostos(Antes, Genero, Numero),
    nome(Nome, Genero, Numero),
    { nucleo_possivel(Determinantes, Antes, Nome, Genero, Numero, Funcao) },
    adjetivos_pospostos(Depois, Genero, Numero),
    { \+ adjetivo_lido_como_nome(Antes, Nome, Depois) },
    complementos_nominais(Complementos),
    { barra_nominal(Antes, Nome, Depois, Complementos, Barra),
      append(Determinantes, [Barra], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    determinantes([Determinante|Determinantes], Genero, Numero),
    { Determinante = det(Primeiro), \+ palavra(Primeiro, _, preadv, _) },
    adjetivo_substantivado(Nome, Genero, Numero),
    adjetivos_pospostos(Depois, Genero, Numero),
    complementos_nominais(Complementos),
    { barra_nominal([], Nome, Depois, Complementos, Barra),
      append([Determinante|Determinantes], [Barra], Filhas),
      SN =.. [sn|Filhas] }.
sn_simples(SN, c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    artigo_do_nome_proprio(Artigo, Genero, Numero),
    nome_proprio(Nome, Genero, Numero),
    { append(Artigo, [n_bar(Nome)], Filhas),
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
%   "o doce está na geladeira" -> sn,[det,[o] n_bar,[n,[doce]]]
%   "os pobres sofrem"         -> sn,[det,[os] n_bar,[n,[pobres]]]
% ---------------------------------------------------------------------

adjetivo_substantivado(n(Forma), Genero, Numero) -->
    [Forma],
    { \+ palavra(Forma, _, n, _),
      distinct(Genero-Numero, palavra(Forma, _, adj, t(Genero, Numero, _, _))) }.

% ---------------------------------------------------------------------
% O n_bar, de dentro para fora: o nome; cada adjetivo posposto; cada SP;
% o adjetivo anteposto. Cada passo é um n_bar novo com o anterior dentro.
%
%   "o pequeno gato preto"
%       -> sn,[det,[o] n_bar,[adj,[pequeno] n_bar,[n_bar,[n,[gato]]] sadj,[adj,[preto]]]]]
% ---------------------------------------------------------------------

barra_nominal(Antes, Nome, Depois, Complementos, Barra) :-
    foldl(adjuncao_a_direita, Depois, n_bar(Nome), Barra1),
    foldl(adjuncao_a_direita, Complementos, Barra1, Barra2),
    foldl(adjuncao_a_esquerda, Antes, Barra2, Barra).

adjuncao_a_direita(Modificador, Barra, n_bar(Barra, Modificador)).
adjuncao_a_esquerda(Modificador, Barra, n_bar(Modificador, Barra)).

% ---------------------------------------------------------------------
% SPs dentro do SN: um ou mais, cada um num n_bar próprio. Além de "de"
% ("o bolo de chocolate"), o nome aceita SPs com com, sem, em, para,
% sobre, contra e entre ("o homem com o binóculo", "um livro sobre
% gatos"). Daí vêm as ambiguidades de ligação do SP:
%   - o SP pode modificar o nome ou o verbo:
%       "ele viu a menina com o binóculo"
%           -> sv,[v,[viu] sn,[det,[a] n_bar,[n_bar,[n,[menina]]] sp,[p,[com] ...]]]]
%           -> sv,[v,[viu] sn,[det,[a] n_bar,[n,[menina]]] sp,[p,[com] ...]]
%   - o segundo SP pode modificar o primeiro nome ou o segundo:
%       "a casa do pai da menina"
%           -> sn,[det,[a] n_bar,[n_bar,[n_bar,[n,[casa]]] sp,[p,[de] ... n,[pai] ...]] sp,[p,[de] ... n,[menina] ...]]]
%           -> sn,[det,[a] n_bar,[n_bar,[n,[casa]]] sp,[p,[de] sn,[det,[o] n_bar,[n_bar,[n,[pai]]] sp,[...]]]]]]
% O termo do SP não tem coordenação: em "o pai da menina e o menino"
% coordenam-se os dois SNs. A preposição "a" e "por" ficam com o verbo.
% ---------------------------------------------------------------------

complementos_nominais([]) -->
    [].
complementos_nominais([SP|Outros]) -->
    sp_no_nome(SP),
    complementos_nominais(Outros).

sp_no_nome(SP) -->
    sp_do_nome(SP).
sp_no_nome(SP) -->
    sp(SP, Preposicao),
    { memberchk(Preposicao, [com, sem, em, para, sobre, contra, entre]),
      SP = sp(_, Termo),
      \+ Termo = sn(_, conj(_), _) }.

% ---------------------------------------------------------------------
% Nomes próprios: o nome sozinho ou com o artigo definido.
%
%   "maria chegou"        -> sn,[n_bar,[n,[maria]]]
%   "o joão saiu"         -> sn,[det,[o] n_bar,[n,[joão]]]
%   "nasci em são paulo"  -> sn,[n_bar,[n,[são paulo]]]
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
% Determinantes, todos filhos do SN e na ordem:
%   predeterminante "todo" (só antes de artigo ou demonstrativo),
%   artigo, demonstrativo ou quantificador,
%   possessivo (depois de artigo, demonstrativo ou de nada),
%   numeral, ou "outro" depois de outro determinante.
%
%   "todos os meus dois irmãos" -> sn,[det,[todos] det,[os] det,[meus] det,[dois] n_bar,[n,[irmãos]]]
%   "esses outros livros"       -> sn,[det,[esses] det,[outros] n_bar,[n,[livros]]]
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
