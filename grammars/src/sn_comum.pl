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
    { \+ \+ palavra(Forma, _, n, _),        % sem nome, distinct/2 nem começa
      distinct(Genero-Numero, palavra(Forma, _, n, t(Genero, Numero, _, _))) },
    \+ aproximacao_seguinte(Forma),
    \+ dia_depois_do_adjetivo(Forma).

% "vinte por cento": depois de um numeral, "por cento" é o nome.
nome(n(por, cento), m, pl) -->
    [por, cento].
nome(n(Titulo, Forma), Genero, sg) -->
    [Titulo],
    { tratamento(Titulo, Genero) },
    [Forma],
    { nome_depois_do_tratamento(Forma, Genero) }.

% "cerca de dez mil": "cerca", seguido de "de" e de um numeral, não é o
% nome (a cerca do terreno), mas o começo do determinante.
aproximacao_seguinte(cerca) -->
    [de],
    numeral_seguinte.

% ---------------------------------------------------------------------
% Um tratamento (senhor, dona, doutor...) e o nome ou o cargo que ele
% precede formam um nome só, como "são paulo": "o senhor deputado",
% "dona maria". O segundo é um nome que concorda com o tratamento e não é
% também adjetivo ("o senhor alto" é o nome e o adjetivo).
%
%   "a ajuda do senhor deputado" -> sp,[p,[de] sn,[det,[o] n,[senhor deputado]]]
% ---------------------------------------------------------------------

tratamento(senhor, m).   tratamento(senhora, f).
tratamento(dona, f).     tratamento(doutor, m).
tratamento(doutora, f).

nome_depois_do_tratamento(Forma, Genero) :-
    \+ palavra(Forma, _, adj, _),
    once(( palavra(Forma, _, Categoria, t(Genero0, Numero, _, _)),
           memberchk(Categoria, [n, np]),
           Genero0 = Genero,
           Numero \== pl )).

% Um SN adjunto é uma expressão de tempo com determinante ("todos os
% dias", "esta semana"). Um nome sem determinante nem adjetivo anteposto
% ("água", "livros"):
%   - não vem depois da preposição "a" quando pode ser feminino
%     singular, pois então "a" seria o artigo ("comeu a maçã"), nem
%     quando também é infinitivo, que "a" rege ("começou a jantar");
%   - depois de "para", não é uma forma que também é infinitivo: "é
%     cedo para falar" tem o verbo, não o nome "falar";
%   - fora de um SP, não é uma forma que também é advérbio ("começou
%     tarde"; mas "de tarde", "em cima").
% O superlativo antes do nome e "então" ("o então presidente") pedem um
% determinante.
% Depois da preposição "a", um nome feminino singular com um adjetivo
% anteposto também tem "a" por artigo ("criticou a nova reforma").
% Depois de uma palavra de grau sozinha, uma forma que também é advérbio
% é advérbio, e as duas formam um SADV ("mais tarde", "muito pouco").
% Um predicativo cujo nome também é adjetivo é lido como SADJ ("é
% brasileiro", "é muito paciente"), salvo com artigo ou outro
% determinante que não seja de grau ("é um brasileiro").
nucleo_possivel([det(Grau)], [], n(Forma), _, _, _) :-
    palavra(Grau, _, preadv, _),
    palavra(Forma, _, adv, _), !,
    fail.
nucleo_possivel(Determinantes, _, n(Forma), _, _, adjunto) :- !,
    palavra(Forma, Lema, n, _),
    (   Determinantes = [_|_]
    ->  nome_de_tempo(Lema)
    ;   dia_da_semana(Lema)
    ), !.
% Sem determinante, o dia da semana é o adjunto ("autuou sábado duas
% lojas"), não o objeto nem o predicativo.
nucleo_possivel([], [], n(Forma), _, _, Funcao) :-
    memberchk(Funcao, [objeto, predicativo]),
    palavra(Forma, Lema, n, _),
    dia_da_semana(Lema), !,
    fail.
nucleo_possivel(Determinantes, Antes, n(Forma), _, _, predicativo) :-
    palavra(Forma, _, adj, _),
    \+ ( Determinantes = [det(D)|_], \+ determinante_de_grau(D) ),
    \+ Antes = [_|_], !,
    fail.
% "por cento" só vem depois de um numeral ("vinte por cento").
% Um nome com tratamento ("o senhor deputado") não é adjunto de tempo.
% Depois da preposição "a", um SN que abre com um possessivo feminino
% singular também a teria por artigo: "tem a sua opinião" é o artigo.
nucleo_possivel(Determinantes, Antes, n(por, cento), _, _, _) :- !,
    Antes == [],
    last(Determinantes, Numeral),
    Numeral =.. [det, Forma|_],
    numeral_que_concorda(Forma, _, _).
nucleo_possivel(_, _, n(_, _), _, _, Funcao) :- !,
    Funcao \== adjunto.
nucleo_possivel([det(Possessivo)|_], _, _, _, _, termo(a)) :-
    possessivo(Possessivo, _, f, sg), !,
    fail.
nucleo_possivel([_|_], _, _, _, _, _) :- !.
nucleo_possivel([], [Antes], _, _, _, _) :-
    ( Antes = adv(_) ; Antes = sadj(adv(_), _) ), !,
    fail.
% Sem determinante, um particípio só vem antes do nome se é dos
% adjetivos que se antepõem: "estabelecidas penas de prisão" não é um SN
% ("a chamada reforma" é).
% Nem o particípio que leva predicativo ("foram eleitas deputadas" não
% tem o SN "eleitas deputadas").
nucleo_possivel([], [adj(Forma)], _, _, _, _) :-
    participio_com_predicativo(Forma, _, _, _), !,
    fail.
nucleo_possivel([], [adj(Forma)], _, _, _, _) :-
    palavra(Forma, _, v, t(_, _, _, pp)),
    \+ ( palavra(Forma, Lema, adj, _), adjetivo_anteposto(Lema) ), !,
    fail.
nucleo_possivel([], [_|_], _, Genero, Numero, Funcao) :- !,
    \+ ( Funcao == termo(a), Genero = f, Numero = sg ).
nucleo_possivel([], [], n(Forma), Genero, Numero, Funcao) :-
    (   Funcao == termo(a)
    ->  (   nome_desconhecido_depois_de_a(Forma)
        ->  true
        ;   \+ (Genero = f, Numero = sg),
            \+ palavra(Forma, _, v, t(_, _, _, inf))
        )
    ;   Funcao = termo(Preposicao)
    ->  \+ ( Preposicao == para, palavra(Forma, _, v, t(_, _, _, inf)) )
    ;   \+ palavra(Forma, _, adv, _)
    ).

% Depois de "a", uma palavra que o dicionário não conhece, que pode ser
% nome próprio e que termina como os nomes de pessoa e quase nenhum nome
% feminino (-o, -i, -u, -ar; não -ão), é o nome de alguém, termo da
% preposição: "oferecidas a itamar", "entregou o cargo a zanetti". Com
% outra terminação ("a colher", "a escalação"), "a" é o artigo.
nome_desconhecido_depois_de_a(Forma) :-
    desconhecida(Forma),
    once(palavra(Forma, _, np, _)),
    \+ sub_atom(Forma, _, _, 0, ão),
    member(Fim, [o, i, u, ar]),
    sub_atom(Forma, _, _, 0, Fim), !.

% Uma palavra de grau, também "cada vez mais" ("são cada vez mais
% jovens" é o SADJ).
determinante_de_grau(Determinante) :-
    (   palavra(Determinante, _, preadv, _)
    ->  true
    ;   memberchk(Determinante, ['cada vez mais', 'cada vez menos'])
    ).

% "o velho pescador": um adjetivo que costuma vir antes do nome, seguido
% de um nome, é lido como adjetivo anteposto, não como nome com o
% adjetivo depois. O SADJ depois do nome é um adjetivo só: sadj(adj(A)),
% ou sadj(adj_bar(adj(A))) numa variante com níveis intermediários.
adjetivo_lido_como_nome([], n(Forma), [SADJ|_]) :-
    adjetivo_sozinho(SADJ, Seguinte),
    palavra(Forma, Lema, adj, _),
    adjetivo_anteposto(Lema),
    palavra(Seguinte, _, n, _).

% Num SN com determinante, uma palavra desconhecida logo depois do nome
% ou dos seus adjetivos, que pode ser um nome próprio, é lida como aposto
% ("o deputado pavlenko", "o deputado russo pavlenko", ver
% nome_aposto//3), não como adjetivo.
aposto_lido_como_adjetivo([_|_], Depois) :-
    last(Depois, SADJ),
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

% Sem determinante, só o dia da semana é um SN adjunto: "chegou sábado",
% "prendeu domingo dois homens" ("segunda", "quarta"... sozinhos são
% também ordinais; com "feira", a consulta sem hífen os junta numa
% palavra).
dia_da_semana(Lema) :-
    memberchk(Lema, [sábado, domingo, segundafeira, terçafeira, quartafeira,
                     quintafeira, sextafeira]).

% Um SN adjunto só tem por núcleo um nome de tempo, um dia da semana ou
% "por cento" (nucleo_possivel/6; as outras regras do SN excluem o
% adjunto): sem um deles adiante nas palavras, sn_lido//3 e
% sn_de_tempo_inicial//1 nem o procuram, e o SN de tempo pedido depois de
% cada verbo ou no começo da oração não lê em vão os SNs e SPs que
% começam ali (o fim das palavras, se ainda está por vir, pode
% trazê-lo). Uma regra nova que deixe outro núcleo num SN adjunto tem de
% entrar aqui.
nome_de_tempo_adiante(Funcao, Palavras, Palavras) :-
    (   Funcao \== adjunto
    ->  true
    ;   nome_de_tempo_em_alguma(Palavras)
    ).

nome_de_tempo_em_alguma(Palavras) :-
    var(Palavras), !.
nome_de_tempo_em_alguma([Palavra|Palavras]) :-
    (   atom(Palavra),
        (   Palavra == cento
        ;   palavra(Palavra, Lema, n, _),
            (   nome_de_tempo(Lema)
            ;   dia_da_semana(Lema)
            )
        )
    ->  true
    ;   nome_de_tempo_em_alguma(Palavras)
    ).

% ---------------------------------------------------------------------
% O possessivo depois do nome, que concorda com ele, num SN com o artigo
% indefinido, um numeral, um demonstrativo ou um quantificador, ou sem
% determinante: "um amigo meu", "dois irmãos seus", "fotografia sua".
% Fica no SN logo depois do nome. Com o artigo definido, o possessivo
% seguinte é o determinante do SN que vem depois ("deu ao menino seu
% brinquedo"), e também quando um nome ou adjetivo que concorda com ele o
% segue.
%
%   "um amigo meu chegou" -> s,[sn,[det,[um] n,[amigo] det,[meu]] sv,[v,[chegou]]]
% ---------------------------------------------------------------------

possessivo_posposto(_, _, _, []) -->
    [].
possessivo_posposto(Determinantes, Genero, Numero, [det(Forma)]) -->
    [Forma],
    { possessivo(Forma, _, Genero, Numero),
      determinantes_do_possessivo_posposto(Determinantes) },
    \+ nome_seguinte(Genero, Numero).

determinantes_do_possessivo_posposto([]).
determinantes_do_possessivo_posposto([det(Forma)]) :-
    once(palavra(Forma, Lema, det, t(_, _, _, Tipo))),
    (   Tipo == art
    ->  Lema == um
    ;   Tipo \== pos
    ).

% "o próximo domingo", "na última sextafeira": um adjetivo que se
% antepõe, seguido do dia da semana, é o adjetivo desse dia, não um nome
% com o dia por adjunto depois.
dia_depois_do_adjetivo(Forma) -->
    [Dia],
    { once(( palavra(Dia, Lema, n, _), dia_da_semana(Lema) )),
      once(( palavra(Forma, Adjetivo, adj, _),
             adjetivo_anteposto(Adjetivo) )) }.

nome_de_tempo(Lema) :-
    memberchk(Lema, [dia, semana, mês, ano, noite, manhã, tarde, vez, hora,
                     minuto, momento, domingo, segunda, terça, quarta,
                     quinta, sexta, sábado, fim, verão, inverno, outono,
                     primavera, século, época, madrugada, tempo]).

% ---------------------------------------------------------------------
% Adjetivo substantivado: depois de um determinante, um adjetivo que
% não é também substantivo faz de nome. O determinante não é uma palavra
% de grau: "muito alto" é um SADJ. Um adjetivo que o dicionário também
% conhece como substantivo, mas só de outro gênero ou número, faz de nome
% onde o substantivo não concorda com o determinante: "as gigantes do
% setor" (o substantivo "gigante" é masculino).
%
%   "o doce está na geladeira" -> sn,[det,[o] n,[doce]]
%   "os pobres sofrem"         -> sn,[det,[os] n,[pobres]]
% ---------------------------------------------------------------------

adjetivo_substantivado(n(Forma), Genero, Numero) -->
    [Forma],
    { \+ ( palavra(Forma, _, n, t(Genero0, Numero0, _, _)),
           Genero0-Numero0 = Genero-Numero ),
      distinct(Genero-Numero, palavra(Forma, _, adj, t(Genero, Numero, _, _))) },
    \+ adjetivo_coordenado_a_seguir(n(Forma), Genero, Numero),
    \+ dia_depois_do_adjetivo(Forma),
    \+ numeral_do_anteposto([adj(Forma)], [_], Genero, Numero).

% ---------------------------------------------------------------------
% "primeiro", "último" e "próximo" antepostos vêm também antes de um
% numeral, que fica entre eles e o nome: "os últimos três meses", "os
% primeiros seis meses". O numeral é um determinante, filho do SN.
%
%   "nos últimos três meses" -> sp,[p,[em] sn,[det,[os] adj,[últimos] det,[três] n,[meses]]]
% ---------------------------------------------------------------------

numeral_do_anteposto(_, [], _, _) -->
    [].
numeral_do_anteposto([Adjetivo], [Numeral], Genero, pl) -->
    { adjetivo_unico(Adjetivo, Forma),
      once(( palavra(Forma, Lema, adj, _),
             memberchk(Lema, [primeiro, último, próximo]) )) },
    numeral_determinante(Numeral, Genero, pl).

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
% Depois de "são", também um nome que o dicionário não conhece: "o
% estádio de são januário".
nome_proprio(n(Santo, Forma), Genero, sg) -->
    [Santo],
    { memberchk(Santo-Genero, [são-m, santo-m, santa-f]) },
    [Forma],
    { desconhecida(Forma),
      once(( palavra(Forma, _, Categoria, t(_, sg, _, _)),
             memberchk(Categoria, [np, n]) )) }.
% "nova york", "o novo méxico": "novo" antes de um nome próprio que não
% é também nome comum faz parte do nome do lugar, como "são" em "são
% paulo".
nome_proprio(n(Novo, Forma), Genero, sg) -->
    [Novo],
    { memberchk(Novo-Genero, [novo-m, nova-f]) },
    [Forma],
    { once(palavra(Forma, _, np, t(_, Numero, _, _))),
      Numero \== pl,
      \+ palavra(Forma, _, n, _),
      \+ palavra(Forma, _, adj, _) }.
nome_proprio(Nome, Genero, sg) -->
    nome_com_particula(Nome, Genero).
nome_proprio(n(Primeiro, Segundo), Genero, sg) -->
    [Primeiro, Segundo],
    { nome_de_duas_palavras(Primeiro, Segundo, Genero) },
    \+ lista_de_nomes(Primeiro, Segundo),
    \+ outra_desconhecida(Primeiro),
    sobrenome_antes_do_verbo(Segundo).
nome_proprio(n(Forma), Genero, Numero) -->
    [Forma],
    { once(( palavra(Forma, _, np, t(Genero0, Numero0, _, _)),
             Genero0 = Genero, Numero0 = Numero,
             \+ ( palavra(Forma, _, Categoria, t(_, Numero1, _, _)),
                  memberchk(Categoria, [n, adj]),
                  Numero1 = Numero ) )) }.

% As partículas dos nomes de outras línguas ficam dentro do nome, entre
% o prenome e o sobrenome: "vincent van gogh", "herbert von karajan",
% "virginia de la guardia". O nome todo é um nome só, como "são paulo";
% "de" sozinho, como em "pedro de souza", é a preposição
% (sp_do_nome_proprio//1).
%
%   "diz virginia de la guardia" -> s,[sv,[v,[diz] sn,[n,[virginia de la guardia]]]]
nome_com_particula(Nome, Genero) -->
    [Prenome],
    { once(palavra(Prenome, _, np, t(Genero, sg, _, _))),
      \+ particula_estrangeira(Prenome, _) },
    particula_do_nome(Particula),
    [Sobrenome],
    { sobrenome_depois_da_particula(Sobrenome),
      append([[Prenome], Particula, [Sobrenome]], Palavras),
      Nome =.. [n|Palavras] }.

particula_do_nome(Palavras) -->
    [Primeira],
    { particula_estrangeira(Primeira, Resto) },
    palavras_da_particula(Resto, Outras),
    { Palavras = [Primeira|Outras] }.
particula_do_nome([de, Artigo]) -->
    [de, Artigo],
    { memberchk(Artigo, [la, las, los]) }.

palavras_da_particula(_, []) -->
    [].
palavras_da_particula(Possiveis, [Segunda]) -->
    [Segunda],
    { memberchk(Segunda, Possiveis) }.

% particula_estrangeira(Palavra, Seguintes): a partícula, e as palavras
% que podem vir depois dela na mesma partícula ("van der"). "de" só é
% partícula com o artigo de outra língua ("de la").
particula_estrangeira(van, [der, den]).
particula_estrangeira(von, [der]).
particula_estrangeira(del, []).
particula_estrangeira(della, []).
particula_estrangeira(di, []).
particula_estrangeira(du, []).

sobrenome_depois_da_particula(Forma) :-
    \+ particula_estrangeira(Forma, _),
    once(palavra(Forma, _, np, t(_, Numero, _, _))),
    Numero \== pl.

% O nome próprio leva o SP com "de" cujo termo é outro nome próprio,
% com ou sem artigo: "a juventus de turim", "pedro de souza", "maria das
% dores", "paulino dos santos". O termo é só o nome (também de duas
% palavras, "de são paulo"): lido como um SN inteiro, com relativa ou
% outros SPs, faria de cada nome de uma lista o começo de muitas
% leituras. O artigo do termo não precisa concordar com ele ("dos
% santos").
sp_do_nome_proprio([]) -->
    [].
sp_do_nome_proprio([sp(p(de), Termo)]) -->
    \+ locucao_adverbial_seguinte,
    \+ particula_do_nome(_),
    preposicao_do_sp(_, de),
    artigo_do_nome_proprio(Artigo, _, _),
    sobrenome(Nome),
    { sn_do_aposto(Nome, SN0),
      SN0 =.. [sn|Filhas0],
      append(Artigo, Filhas0, Filhas),
      Termo =.. [sn|Filhas] }.

% "de novo", "de vez em quando" são advérbios.
locucao_adverbial_seguinte -->
    [Primeira],
    { locucao_adverbial(Primeira, Outras) },
    palavras_da_locucao(Outras).

sobrenome(Nome) -->
    nome_proprio(Nome, _, _),
    { functor(Nome, n, 2) }.
sobrenome(n(Forma)) -->
    [Forma],
    { once(palavra(Forma, _, np, _)) }.

% O prenome e o sobrenome formam um nome só: "paula toller", "pedro
% malan". O prenome é um nome próprio que o dicionário conhece, no
% singular e não também outra coisa; o sobrenome, uma palavra que o
% dicionário não conhece e que pode ser nome próprio, ou um nome próprio
% que ele conhece e que não é também outra coisa, salvo verbo ("joão
% silva") ou nome comum que ele também conhece como nome próprio
% ("floriano graça", "sérgio machado"); depois de um prenome que ele
% conhece, também uma palavra desconhecida com a forma do plural ("mário
% covas", "paulo matos"). Duas palavras que o dicionário
% não conhece e que podem ser nomes próprios também são um nome ("ruud
% gullit"), salvo antes de "e" ou "ou", onde começam uma lista
% ("zanetti kowalski e pavlenko"); também uma que ele não conhece
% seguida de um nome próprio que ele conhece e que não é outra coisa
% ("marcello lippi"). Um prenome que também é nome comum ou verbo
% ("marco") só se junta a um sobrenome que é apenas nome próprio
% ("marco rossi").
%
%   "ontem pedro malan viajou" -> ... sn,[n,[pedro malan]] ...
nome_de_duas_palavras(Primeiro, Segundo, Genero) :-
    Primeiro \== Segundo,
    \+ particula_estrangeira(Segundo, _),
    once(palavra(Primeiro, _, np, t(Genero, sg, _, _))),
    (   desconhecida(Primeiro)
    ->  (   desconhecida(Segundo)
        ->  once(palavra(Segundo, _, np, _))
        ;   so_nome_proprio(Segundo)
        )
    ;   so_nome_proprio(Primeiro)
    ->  sobrenome_de_prenome_conhecido(Segundo)
    ;   \+ ( palavra(Primeiro, _, Categoria, t(_, Numero, _, _)),
              \+ ( memberchk(Categoria, [np, n, v]), Numero \== pl ) ),
        so_nome_proprio(Segundo)
    ).

% Um sobrenome que também é nome comum, logo antes de um verbo finito,
% faz o nome com o prenome, sujeito do verbo ("alfredo cunha tem
% simpatias", "jaime gama chegou"); depois de um SP, o sobrenome pode ser
% também o sujeito, como na frase com as vírgulas: em "a guarda de
% natasha conceição está aflita", "conceição" é o sujeito ou o fim do
% nome.

% O sobrenome desconhecido com a forma do plural, que não pode ser nome
% próprio pelos palpites ("covas"), e o que também é adjetivo ("joão
% batista", "fernando belo") só vêm antes de um verbo finito, de que o
% nome é o sujeito ("o governador mário covas vetou o projeto"): noutro
% lugar seriam o objeto ou o predicativo que vêm depois do nome ("deu a
% pedro chuteiras", "achou joão bonito").
sobrenome_antes_do_verbo(Segundo) -->
    (   { desconhecida(Segundo)
          ->  \+ palavra(Segundo, _, np, _)
          ;   palavra(Segundo, _, adj, _)
          }
    ->  \+ \+ forma_finita_seguinte
    ;   []
    ).

sobrenome_de_prenome_conhecido(Segundo) :-
    (   desconhecida(Segundo)
    ->  once(( palavra(Segundo, _, np, _)
             ; palavra(Segundo, _, n, t(_, pl, _, _)) ))
    ;   once(palavra(Segundo, _, np, t(_, sg, _, _))),
        \+ ( palavra(Segundo, _, Categoria, _),
              \+ memberchk(Categoria, [np, v, n, adj]) )
    ).

so_nome_proprio(Forma) :-
    \+ desconhecida(Forma),
    once(palavra(Forma, _, np, t(_, sg, _, _))),
    \+ ( palavra(Forma, _, Categoria, _), Categoria \== np ).

% Dois prenomes e um sobrenome: "fernando henrique cardoso", "josé
% augusto carvalho", "gabriel pereira lopes". O primeiro é um nome
% próprio que o dicionário conhece e que não é também outra coisa, salvo
% verbo ("vera lúcia barbosa"); os outros dois, nomes que ele conhece como
% o sobrenome de um prenome conhecido (um dos dois, o do meio ou o
% último, também desconhecido: "luís avides moreira"). Sem
% artigo (um lugar com o artigo é seguido de um nome de duas palavras:
% "o ministro da itália paolo bertone") ou em aposto depois de um cargo.
% Depois de dois prenomes, o último, ainda que nome comum antes de um
% verbo, é o sobrenome ("josé augusto carvalho chegou").
%
%   "falou com fernando henrique cardoso" -> sp,[p,[com] sn,[n,[fernando henrique cardoso]]]
nome_de_tres_palavras(n(Primeiro, Segundo, Terceiro), Genero) -->
    [Primeiro, Segundo, Terceiro],
    { \+ desconhecida(Primeiro),
      once(palavra(Primeiro, _, np, t(Genero, sg, _, _))),
      \+ ( palavra(Primeiro, _, Categoria, _),
            \+ memberchk(Categoria, [np, v]) ),
      Primeiro \== Segundo,
      Segundo \== Terceiro,
      \+ ( desconhecida(Segundo), desconhecida(Terceiro) ),
      \+ particula_estrangeira(Segundo, _),
      sobrenome_de_prenome_conhecido(Segundo),
      \+ particula_estrangeira(Terceiro, _),
      sobrenome_de_prenome_conhecido(Terceiro) },
    \+ lista_de_nomes(Segundo, Terceiro),
    sobrenome_antes_do_verbo(Terceiro).

% Sem as vírgulas, dois nomes que o dicionário conhece, ou dois que ele
% não conhece, seguidos de "e" ou "ou" são o começo de uma lista: "joão
% pedro e maria saíram" são três pessoas.
% Numa série de palavras desconhecidas, duas delas são um nome só no fim
% da série: "a b c" lê-se "a" e "b c", não também "a b" e "c" (uma lista
% de nomes desconhecidos teria muitas leituras).
outra_desconhecida(Primeiro) -->
    { desconhecida(Primeiro) },
    [Forma],
    { desconhecida(Forma) }.

lista_de_nomes(Primeiro, Segundo) -->
    [Conjuncao],
    { memberchk(Conjuncao, [e, ou]),
      (   \+ desconhecida(Segundo)
      ->  true
      ;   desconhecida(Primeiro)
      ) }.

% Um nome próprio em aposto, logo depois do nome comum de um SN com
% determinante e dos seus adjetivos: "o técnico zanetti", "o bom volante
% esloveno kowalczyk". Não é um adjetivo ("o carro novo") nem uma forma
% que o dicionário também conhece como adjetivo.
%
%   "o técnico zanetti" -> sn,[det,[o] n,[técnico] sn,[n,[zanetti]]]
nome_aposto(_, _, []) -->
    [].
nome_aposto([_|_], n(Comum), [n(Primeiro, Segundo)]) -->
    [Primeiro, Segundo],
    { atom(Comum),
      nome_de_duas_palavras(Primeiro, Segundo, _) },
    \+ lista_de_nomes(Primeiro, Segundo),
    \+ outra_desconhecida(Primeiro),
    sobrenome_antes_do_verbo(Segundo).
nome_aposto([_|_], n(Comum), [Nome]) -->
    { atom(Comum) },
    nome_com_particula(Nome, _).
nome_aposto([_|_], n(Comum), [Nome]) -->
    { atom(Comum) },
    nome_de_tres_palavras(Nome, _).
% Um nome que com o seguinte faz um nome de duas palavras ("a maria
% bethânia") é esse nome, não um nome com o outro em aposto.
nome_aposto([_|_], n(Comum), [n(Forma)]) -->
    [Forma],
    { atom(Comum),
      palavra(Forma, _, np, _),
      \+ ( palavra(Forma, _, adj, _), \+ desconhecida(Forma) ),
      \+ adjetivo_antes_de_nome_comum(Comum, Forma),
      \+ nome_de_duas_palavras(Comum, Forma, _) }.
% Uma palavra desconhecida que os palpites não leem como nome próprio
% (pela terminação de adjetivo, "parreira") e que, como adjetivo, não
% concordaria com o nome, é o nome próprio em aposto: "o técnico
% parreira".
nome_aposto([_|_], n(Comum), [n(Forma)]) -->
    [Forma],
    { atom(Comum),
      desconhecida(Forma),
      \+ palavra(Forma, _, np, _),
      once(palavra(Forma, _, adj, t(_, sg, _, _))),
      once(palavra(Comum, _, n, t(_, sg, _, _))),
      \+ ( palavra(Comum, _, n, t(Genero, Numero, _, _)),
            palavra(Forma, _, adj, t(Genero0, Numero0, _, _)),
            Genero0-Numero0 = Genero-Numero ) }.
nome_aposto([_|_], n(Comum), [n(Forma)]) -->
    [Forma],
    { atom(Comum),
      \+ palavra(Forma, _, np, _),
      once(( palavra(Forma, Lema, n, t(_, sg, _, _)),
             nome_que_qualifica(Lema) )) }.

% Um nome que também é dos adjetivos que se antepõem, seguido de uma
% palavra que também é nome comum, é o adjetivo antes desse nome, não um
% nome com um nome próprio em aposto: "o próximo domingo" não tem o nome
% "próximo" e "Domingo" (como adjetivo_lido_como_nome/3 com o SADJ).
adjetivo_antes_de_nome_comum(Comum, Forma) :-
    palavra(Comum, Lema, adj, _),
    adjetivo_anteposto(Lema),
    palavra(Forma, _, n, _), !.

% O nome próprio em aposto também vem depois do SP do nome, quando o
% termo do SP é outro nome próprio, que não o pode levar: "o técnico da
% holanda dick advocaat". O aposto é então um nome de duas palavras
% (um nome só seria também o sobrenome do termo, "holanda advocaat"); o
% termo, um nome próprio de uma palavra, não também nome comum (senão o
% aposto é dele, "o governador do estado mário covas").
%
%   "o técnico da holanda dick advocaat"
%       -> sn,[det,[o] n,[técnico] sp,[p,[de] sn,[det,[a] n,[holanda]]] sn,[n,[dick advocaat]]]
nome_aposto_depois_do_sp([_|_], n(Comum), Complementos, [n(Primeiro, Segundo)]) -->
    { atom(Comum),
      last(Complementos, sp(p(de), Termo)),
      Termo =.. [sn|Filhas],
      append(Determinantes, [Nucleo], Filhas),
      maplist(determinante_do_termo, Determinantes),
      nucleo_nominal(Nucleo, n, Forma),
      palavra(Forma, _, np, _),
      \+ palavra(Forma, _, n, _) },
    [Primeiro, Segundo],
    { nome_de_duas_palavras(Primeiro, Segundo, _) },
    \+ lista_de_nomes(Primeiro, Segundo),
    \+ outra_desconhecida(Primeiro),
    sobrenome_antes_do_verbo(Segundo).
nome_aposto_depois_do_sp(_, _, _, []) -->
    [].

determinante_do_termo(det(_)).

% O nome próprio em aposto é um SN, que leva também o seu aposto
% explicativo, fora do SN adjunto: "o engenheiro bruno maranhão líder do
% movimento" -> sn,[det,[o] n,[engenheiro] sn,[n,[bruno maranhão]
% sn,[n,[líder] sp,[...]]]].
explicativo_do_nome_aposto(_, [], []) -->
    [].
explicativo_do_nome_aposto(Funcao, [Nome], [SN]) -->
    { sn_do_aposto(Nome, SN0) },
    (   { Funcao \== adjunto },
        aposto_explicativo(Nome, sg, [Explicativo]),
        { SN0 =.. Partes,
          append(Partes, [Explicativo], Partes1),
          SN =.. Partes1 }
    ;   { SN = SN0 }
    ).

% Os nomes que qualificam outro nome, sem preposição, como um adjetivo:
% "a palavra chave", "um índice recorde", "o preço base", "uma
% reunião relâmpago". Ficam no SN como o nome próprio em aposto.
nome_que_qualifica(Lema) :-
    memberchk(Lema, [recorde, alvo, chave, padrão, base, limite, modelo,
                     relâmpago, surpresa, piloto, símbolo, fantasma,
                     tampão, teto, satélite, monstro, fantasia]).

% Com o artigo masculino, um nome próprio que o dicionário só conhece
% como nome de mulher toma o gênero da coisa que nomeia (um navio, um
% clube, um jornal): "o beatriz voltou ao porto".
nome_proprio_depois_do_artigo([det(Artigo)], Nome, m, Numero) -->
    { artigo(Artigo, o, m, _) },
    nome_proprio(Nome, Genero, Numero),
    { Genero == f }.
% Sem artigo, o nome próprio está no singular, salvo quando o dicionário
% só o conhece no plural ("andes"): o sobrenome, de número aberto no
% dicionário, não faz de "pedro" o sujeito de "venceram". O plural vem do
% artigo ("os silva", "os eua") ou da coordenação ("pedro e maria").
nome_proprio_depois_do_artigo(Artigo, Nome, Genero, Numero) -->
    nome_proprio(Nome, Genero, Numero),
    { Artigo == [] -> numero_do_nome_sem_artigo(Nome, Numero) ; true }.
nome_proprio_depois_do_artigo([], Nome, Genero, sg) -->
    nome_de_tres_palavras(Nome, Genero).
% "filho", "neto", "júnior" e "sobrinho" depois de um nome de duas ou
% três palavras, sem artigo, fazem parte dele: "leonardo romanioli
% filho", "osny silveira neto"; não antes de "de", onde são o aposto
% explicativo ("pedro malan filho de ...").
nome_proprio_depois_do_artigo([], Nome, Genero, sg) -->
    sufixo_do_nome_adiante,
    (   nome_proprio(Nome0, Genero, sg),
        { functor(Nome0, n, 2) }
    ;   nome_de_tres_palavras(Nome0, Genero)
    ),
    [Sufixo],
    { memberchk(Sufixo, [filho, neto, júnior, junior, sobrinho]),
      Nome0 =.. Partes0,
      append(Partes0, [Sufixo], Partes),
      Nome =.. Partes },
    \+ [de].
% Sem artigo, "santo" ou "santa" (que não são também o verbo, como "são")
% antes de um nome próprio que o dicionário também conhece como nome
% comum: "em santa maria", "santa cruz"; com o artigo, "a santa cruz" é a
% cruz.
nome_proprio_depois_do_artigo([], n(Santo, Forma), Genero, sg) -->
    [Santo],
    { memberchk(Santo-Genero, [santo-m, santa-f]) },
    [Forma],
    { \+ desconhecida(Forma),
      once(palavra(Forma, _, np, t(_, sg, _, _))),
      once(palavra(Forma, _, n, t(_, sg, _, _))) }.
% Uma sigla ou um nome de lugar que o dicionário não conhece, depois do
% artigo definido no plural, é o nome próprio de uma coisa no plural:
% "os eua", "nos eua". A forma não tem a leitura do plural (que faria
% dela o nome comum) e pode ser nome próprio.
nome_proprio_depois_do_artigo([det(Artigo)], n(Forma), Genero, pl) -->
    { artigo(Artigo, o, Genero, pl) },
    [Forma],
    { desconhecida(Forma),
      once(palavra(Forma, _, np, _)),
      \+ palavra(Forma, _, _, t(_, pl, _, _)) }.
% Um clube ou um lugar de nome terminado em -s, que o dicionário não
% conhece ("o palmeiras", "contra o ituanos"): os palpites só lhe dão
% as leituras do plural (sem a de nome próprio, que tomaria o lugar do
% adjetivo depois de um nome, "casas novas"), e o artigo masculino no
% singular não pode ser o do nome comum. É o nome próprio do clube.
nome_proprio_depois_do_artigo([det(Artigo)], n(Forma), m, sg) -->
    { artigo(Artigo, o, m, sg) },
    [Forma],
    { desconhecida(Forma),
      \+ palavra(Forma, _, np, _),
      \+ ( palavra(Forma, _, Categoria, t(_, sg, _, _)),
           memberchk(Categoria, [n, adj]) ),
      once(palavra(Forma, _, n, t(_, pl, _, _))) }.

% Um dos sufixos do nome na terceira ou na quarta palavra adiante (ver
% nome_proprio_depois_do_artigo//4), sem consumir as palavras, como
% alguma_adiante//1: numa frase incompleta, o sufixo pode estar no fim
% que ainda não veio.
sufixo_do_nome_adiante(Palavras, Palavras) :-
    sufixo_na_posicao(Palavras, 1).

sufixo_na_posicao(Palavras, _) :-
    var(Palavras), !.
sufixo_na_posicao([Palavra|Palavras], Posicao) :-
    (   Posicao >= 3,
        memberchk(Palavra, [filho, neto, júnior, junior, sobrinho])
    ->  true
    ;   Posicao < 4,
        Seguinte is Posicao + 1,
        sufixo_na_posicao(Palavras, Seguinte)
    ).

% ---------------------------------------------------------------------
% O aposto explicativo de um nome próprio: no jornal, um nome vem seguido
% de um SN sem determinante que diz quem ou o que ele é, com um
% adjetivo, um SP ou uma relativa (a consulta não traz as vírgulas):
% "tavares professor da universidade", "sorel empresa do grupo".
% Os dois estão no singular (o SN também); o núcleo do aposto é um nome comum, não
% outro nome próprio (numa lista de nomes sem vírgulas, "santos
% palmeiras"), nem uma forma finita de um verbo.
%
%   "tavares professor da universidade"
%       -> sn,[n,[tavares] sn,[n,[professor] sp,[p,[de] sn,[det,[a] n,[universidade]]]]]
% ---------------------------------------------------------------------

aposto_explicativo(_, _, []) -->
    [].
aposto_explicativo(Nome, sg, [Aposto]) -->
    { nome_proprio_no_singular(Nome) },
    sn_simples(Aposto, c(_, sg, _), termo(aposto)),
    { Aposto =.. [sn, Primeira|_],
      \+ functor(Primeira, det, _),
      \+ Aposto = sn(n(_)),
      \+ Aposto = sn(n_bar(n(_))),
      once(nucleo_nominal(Primeira, n, Palavra)),
      \+ palavra(Palavra, _, np, _),
      \+ ( palavra(Palavra, _, v, t(_, _, _, Tempo)),
           \+ memberchk(Tempo, [inf, pp, ger]) ) }.

% O nome próprio de uma palavra, ou o de duas ("pedro malan", "são
% paulo"), cuja última palavra pode ser nome próprio no singular: "pedro
% malan ministro da fazenda" tem o seu aposto como "malan ministro da
% fazenda".
nome_proprio_no_singular(n(Forma)) :-
    atom(Forma),
    once(palavra(Forma, _, np, t(_, Numero, _, _))),
    Numero \== pl.
nome_proprio_no_singular(n(_, Forma)) :-
    atom(Forma),
    once(palavra(Forma, _, np, t(_, Numero, _, _))),
    Numero \== pl.

numero_do_nome_sem_artigo(Nome, Numero) :-
    Nome =.. [n|Palavras],
    last(Palavras, Forma),
    (   palavra(Forma, _, np, t(_, Numero0, _, _)), Numero0 == sg
    ->  Numero = sg
    ;   palavra(Forma, _, np, t(_, Numero0, _, _)), Numero0 == pl
    ->  Numero = pl
    ;   Numero = sg
    ).

% Entre o artigo e o nome próprio, um adjetivo dos que se antepõem ao
% nome: "o excelente harvey keitel", "a bela irene". Não "novo" nem
% "são", que fazem parte do nome ("o novo méxico", nome_proprio//3), nem
% um ordinal, que pede um nome comum depois ("o primeiro pedro" não é
% um nome só).
%
%   "o excelente harvey keitel" -> sn,[det,[o] adj,[excelente] n,[harvey keitel]]
adjetivo_antes_do_nome_proprio(_, [], _, _) -->
    [].
adjetivo_antes_do_nome_proprio([_], [Adjetivo], Genero, Numero) -->
    adjetivos_antepostos([Adjetivo], Genero, Numero),
    { adjetivo_unico(Adjetivo, Forma),
      once(( palavra(Forma, Lema, adj, _),
             adjetivo_anteposto(Lema) )),
      \+ memberchk(Lema, [novo, são, santo, primeiro, segundo, terceiro,
                          último, próximo, mesmo, único]) }.

adjetivo_unico(adj(Forma), Forma) :-
    atom(Forma), !.
adjetivo_unico(Sintagma, Forma) :-
    Sintagma =.. [_, Filha],
    compound(Filha),
    adjetivo_unico(Filha, Forma).

artigo_do_nome_proprio([], _, _) -->
    [].
artigo_do_nome_proprio([det(Forma)], Genero, Numero) -->
    [Forma],
    { artigo(Forma, o, Genero, Numero) }.

% ---------------------------------------------------------------------
% Pronomes: o caso decide o lugar.
%   reto (eu, tu): sujeito, predicativo ("sou eu") ou segundo termo de
%       uma comparação ("mais alto que eu");
%   obliquo (mim, ti, si): depois de preposição ("para mim");
%   atono (me, te, lhe...): nunca como SN;
%   sem_artigo ("outra", "nenhuma"): não depois da preposição "a", onde
%       "a" seria o artigo ("quero a outra");
%   os outros (ele, você, nós, isso...): em qualquer lugar.
% ---------------------------------------------------------------------

caso_permitido(_, adjunto) :-
    !, fail.
caso_permitido(Caso, _) :-
    var(Caso), !.
caso_permitido(reto, Funcao) :-
    memberchk(Funcao, [sujeito, predicativo, comparacao]).
caso_permitido(obliquo, termo(_)).
caso_permitido(sem_artigo, Funcao) :-
    Funcao \== termo(a).

% "todos" seguido de um artigo ou demonstrativo e de um nome que
% concordam com ele é o predeterminante desse SN: em "trabalha todos os
% dias", "todos" não é um SN sozinho (mas em "todos os viram", "os" é o
% pronome átono).
artigo_depois_de_todos(Todos) -->
    [Seguinte, Nome],
    { quantificador(Todos, todo, Genero, Numero),
      palavra(Seguinte, _, det, t(Genero, Numero, _, Tipo)),
      memberchk(Tipo, [art, dem]),
      palavra(Nome, _, Categoria, t(Genero0, Numero0, _, _)),
      memberchk(Categoria, [n, adj]),
      Genero0-Numero0 = Genero-Numero }.

% Qual, quais, quanto(s), quanta(s), termo de uma preposição e seguidos
% de um verbo, abrem a pergunta indireta ("a dúvida sobre qual será o
% técnico", sp.pl), não são um pronome qualquer.
pergunta_depois_da_preposicao(Forma, termo(_)) -->
    { memberchk(Forma, [qual, quais, quanto, quanta, quantos, quantas]) },
    [Seguinte],
    { palavra(Seguinte, _, v, _) }.

terceira_por_omissao(Pessoa0, Pessoa) :-
    (   var(Pessoa0)
    ->  Pessoa = 3
    ;   Pessoa = Pessoa0
    ).

% Um pronome pessoal pode ser reforçado por "mesmo" ou "próprio", que
% concordam com ele e ficam no SN como o SADJ do nome: "ele mesmo
% admitiu", "ela própria", "de si mesmo". Antes de "assim", "que" ou
% "quando", "mesmo" é o advérbio ou a conjunção que começa outra coisa
% ("ele mesmo assim saiu"). Quando concorda com o pronome, "mesmo" é o
% reforço, não um advérbio da oração ("falou de si mesmo").
%
%   "ele mesmo admitiu o erro" -> s,[sn,[pro,[ele] sadj,[adj,[mesmo]]] sv,[...]]
reforco_do_pronome(Forma, Genero, Numero, Reforco) -->
    (   reforco(Forma, Genero, Numero, SADJ)
    ->  { Reforco = [SADJ] }
    ;   { Reforco = [] }
    ).

reforco(Forma, Genero, Numero, SADJ) -->
    \+ \+ reforco_seguinte,
    { once(( palavra(Forma, Lema, pro, _),
             memberchk(Lema, [eu, tu, ele, nós, vós, você, si]) )) },
    sadj_simples(SADJ, Genero, Numero),
    { adjetivo_sozinho(SADJ, Adjetivo),
      palavra(Adjetivo, Reforco, adj, _),
      memberchk(Reforco, [mesmo, próprio]) }.

reforco_seguinte -->
    [Forma],
    { palavra(Forma, Lema, adj, _),
      memberchk(Lema, [mesmo, próprio]) },
    \+ ( [Seguinte], { memberchk(Seguinte, [assim, que, quando]) } ).

% ---------------------------------------------------------------------
% Determinantes, todos filhos do SN e na ordem:
%   predeterminante "todo" ou "ambos" (só antes de artigo ou
%   demonstrativo), ou "mais de", "menos de", "cerca de" antes de um
%   numeral,
%   artigo, demonstrativo ou quantificador,
%   possessivo (depois de artigo, demonstrativo ou de nada),
%   numeral, ou "outro" ("demais" no plural) depois de outro
%   determinante, talvez seguido de um numeral;
%   "mais um" e "cada" antes de um numeral ("a cada dois dias").
%
%   "todos os meus dois irmãos" -> sn,[det,[todos] det,[os] det,[meus] det,[dois] n,[irmãos]]
%   "esses outros livros"       -> sn,[det,[esses] det,[outros] n,[livros]]
%   "as outras três pessoas"    -> sn,[det,[as] det,[outras] det,[três] n,[pessoas]]
%   "mais de dez pessoas"       -> sn,[det,[mais de] det,[dez] n,[pessoas]]
%   "três mil pessoas"          -> sn,[det,[três mil] n,[pessoas]]
% ---------------------------------------------------------------------

determinantes(Determinantes, Genero, Numero) -->
    predeterminante(D0, Genero, Numero),
    determinante_central(D1, Tipo1, Genero, Numero),
    { D0 == [] -> true ; memberchk(Tipo1, [art, dem]) },
    determinante_possessivo(D2, Tipo1, Genero, Numero),
    determinante_final(D3, D1, D2, Genero, Numero),
    { memberchk(Tipo1, [aproximado, cada]) -> D3 = [_] ; true },
    { append([D0, D1, D2, D3], Determinantes) }.

predeterminante([], _, _) -->
    [].
predeterminante([det(Forma)], Genero, Numero) -->
    [Forma],
    { predeterminante(Forma, Genero, Numero) }.

predeterminante(Forma, Genero, Numero) :-
    quantificador(Forma, Lema, Genero, Numero),
    memberchk(Lema, [todo, ambos]).

determinante_central([], nenhum, _, _) -->
    [].
determinante_central([det(Quanto, de)], aproximado, _, pl) -->
    [Quanto, de],
    { memberchk(Quanto, [mais, menos, cerca]) },
    numeral_seguinte.
% "mais um jogo", "mais uma vez": "mais" e o artigo indefinido.
determinante_central([det(mais), det(Um)], qtf, Genero, sg) -->
    [mais, Um],
    { artigo(Um, um, Genero, sg) }.
% "mais esse dado", "mais esta etapa": "mais" e um demonstrativo, que
% soma o que ele mostra ao que já se disse.
determinante_central([det(mais), det(Demonstrativo)], dem, Genero, Numero) -->
    [mais, Demonstrativo],
    { demonstrativo(Demonstrativo, _, Genero, Numero) }.
% "mais e mais pessoas": "mais" ou "menos" repetido, um determinante só.
determinante_central([det(Quantidade, e, Quantidade)], qtf, _, _) -->
    [Quantidade, e, Quantidade],
    { memberchk(Quantidade, [mais, menos]) }.
% "a cada dois dias": "cada" com um numeral, no plural.
determinante_central([det(cada)], cada, _, pl) -->
    [cada],
    numeral_seguinte.
% "cada vez mais pessoas": a locução é um quantificador, antes de um
% nome que não é também advérbio nem só adjetivo (esse tem o grau: "cada
% vez mais rápido"); antes de um nome que também é adjetivo ("cada vez
% mais jovens usam a internet"), o predicativo é o SADJ
% (nucleo_possivel/6).
determinante_central([det(Locucao)], qtf, _, _) -->
    [cada, vez, Grau],
    { memberchk(Grau, [mais, menos]),
      atomic_list_concat([cada, vez, Grau], ' ', Locucao) },
    \+ \+ ( [Seguinte],
            { \+ palavra(Seguinte, _, adv, _),
              (   palavra(Seguinte, _, n, _)
              ->  true
              ;   \+ palavra(Seguinte, _, adj, _)
              ) } ).
determinante_central([det(Forma)], Tipo, Genero, Numero) -->
    [Forma],
    { palavra(Forma, _, det, t(Genero, Numero, _, Tipo0)),
      (   var(Tipo0)
      ->  Tipo = qtf
      ;   Tipo0 \== pos, Tipo0 \== num, Tipo = Tipo0
      ) },
    \+ ( { Forma == cada }, vez_de_grau ).

% "cada vez" antes de "mais", "menos" ou de um comparativo é o grau
% ("cada vez mais difícil", "cada vez pior", em sadv_comum.pl) ou o
% quantificador acima, não um SN de tempo.
vez_de_grau -->
    [vez],
    (   [Grau], { memberchk(Grau, [mais, menos]) }
    ;   comparativo_seguinte
    ).

determinante_possessivo([], _, _, _) -->
    [].
determinante_possessivo([det(Forma)], Tipo1, Genero, Numero) -->
    { memberchk(Tipo1, [nenhum, art, dem]) },
    [Forma],
    { palavra(Forma, _, det, t(Genero, Numero, _, pos)) }.

determinante_final([], _, _, _, _) -->
    [].
determinante_final([Numeral], _, _, Genero, Numero) -->
    numeral_determinante(Numeral, Genero, Numero).
% "duas outras pessoas", "três outros casos": "outro" também segue o
% numeral.
determinante_final([Numeral, det(Forma)], _, _, Genero, pl) -->
    numeral_determinante(Numeral, Genero, pl),
    [Forma],
    { quantificador(Forma, outro, Genero, pl) }.
determinante_final([det(Forma)|Numeral], D1, D2, Genero, Numero) -->
    { D1-D2 \== []-[] },
    [Forma],
    { quantificador_como_outro(Forma, Genero, Numero) },
    numeral_depois_de_outro(Numeral, Genero, Numero).

% "outro" e, no plural, "demais" vêm depois de outro determinante: "os
% outros jogadores", "os demais jogadores".
quantificador_como_outro(Forma, Genero, Numero) :-
    quantificador(Forma, outro, Genero, Numero).
quantificador_como_outro(demais, _, pl).

% "as outras três pessoas", "meus outros dois irmãos": um numeral pode
% seguir "outro".
numeral_depois_de_outro([], _, _) -->
    [].
numeral_depois_de_outro([Numeral], Genero, pl) -->
    numeral_determinante(Numeral, Genero, pl).

numeral_determinante(Numeral, Genero, Numero) -->
    [Forma],
    { numeral_que_concorda(Forma, Genero, Numero) },
    unidades_depois_de_e(Forma, Palavras, Genero, Numero),
    milhares(Palavras, Numeral).

numeral_que_concorda(Forma, Genero, Numero) :-
    once(( palavra(Forma, _, Categoria, t(Genero0, Numero0, _, Tipo)),
           categoria_de_numeral(Categoria, Tipo),
           Genero0 = Genero, Numero0 = Numero )).

% "trinta e duas pessoas", "duzentos e cinquenta e três": depois de uma
% dezena ou de uma centena, "e" e um numeral menor formam um numeral só.
unidades_depois_de_e(Forma, [Forma], _, _) -->
    [].
unidades_depois_de_e(Forma, [Forma, e|Outras], Genero, Numero) -->
    { dezena_ou_centena(Forma, Ordem) },
    [e, Seguinte],
    { numeral_que_concorda(Seguinte, Genero, Numero),
      (   dezena_ou_centena(Seguinte, Ordem1)
      ->  Ordem1 < Ordem
      ;   true
      ) },
    unidades_depois_de_e(Seguinte, Outras, Genero, Numero).

dezena_ou_centena(Forma, Ordem) :-
    (   memberchk(Forma, [vinte, trinta, quarenta, cinquenta, sessenta,
                          setenta, oitenta, noventa])
    ->  Ordem = 1
    ;   memberchk(Forma, [duzentos, duzentas, trezentos, trezentas,
                          quatrocentos, quatrocentas, quinhentos, quinhentas,
                          seiscentos, seiscentas, setecentos, setecentas,
                          oitocentos, oitocentas, novecentos, novecentas])
    ->  Ordem = 2
    ).

% "três mil pessoas": um numeral e "mil" são um numeral só.
milhares(Palavras, Numeral) -->
    [],
    { Numeral =.. [det|Palavras] }.
milhares(Palavras, Numeral) -->
    [mil],
    { Palavras \== [mil],
      append(Palavras, [mil], Todas),
      Numeral =.. [det|Todas] }.

% "mais de dez pessoas", "cerca de três mil": o numeral segue.
numeral_seguinte, [Forma] -->
    [Forma],
    { numeral_que_concorda(Forma, _, _) }.

categoria_de_numeral(det, Tipo) :- Tipo == num.
categoria_de_numeral(num, _).

% ---------------------------------------------------------------------
% Concordância de um coletivo com o seu complemento: o sujeito "a
% maioria" ou "a maior parte" seguido de "de" e de um SN plural leva o
% verbo ao singular, com o coletivo, ou ao plural, com o complemento; o
% predicativo concorda então com o complemento. Fora do sujeito, e com
% outros nomes, o SN tem os traços do seu nome.
%
%   "a maioria dos voluntários são jovens"
%   "a maioria dos voluntários votou"
% ---------------------------------------------------------------------

concordancia_do_sn(sujeito, Antes, n(Forma), [sp(_, Termo)|_], _, c(Genero, pl, 3)) :-
    coletivo(Antes, Forma),
    termo_plural(Termo, Genero).
concordancia_do_sn(_, _, _, _, Concordancia, Concordancia).

coletivo([], Forma) :-
    palavra(Forma, maioria, n, _), !.
coletivo([Anteposto], Forma) :-
    (   Anteposto = adj(Maior)
    ->  true
    ;   adjetivo_sozinho(Anteposto, Maior)
    ),
    palavra(Maior, maior, adj, _),
    palavra(Forma, parte, n, _), !.

% O gênero de um termo plural: o do seu núcleo, nome ou pronome, também
% dentro de um n_bar ("dos alunos da escola").
termo_plural(Termo, Genero) :-
    Termo =.. [sn|Filhas],
    member(Filha, Filhas),
    nucleo_nominal(Filha, Categoria, Forma), !,
    once(( palavra(Forma, _, Categoria, t(Genero0, pl, _, _)),
           Genero = Genero0 )).

nucleo_nominal(Palavra, Categoria, Forma) :-
    Palavra =.. [Categoria, Forma],
    memberchk(Categoria, [n, pro]),
    atom(Forma).
nucleo_nominal(Barra, Categoria, Forma) :-
    Barra =.. [n_bar|Filhas],
    member(Filha, Filhas),
    nucleo_nominal(Filha, Categoria, Forma), !.

% ---------------------------------------------------------------------
% SN de tempo no começo da oração, só antes de um sujeito expresso: em
% "esta noite foi linda", "esta noite" é o sujeito. Com o advérbio que
% ele mede ("um ano depois"), é um SADV (sadv_de_distancia//1).
%
%   "toda noite ela sai" -> s,[sn,[det,[toda] n,[noite]] sn,[pro,[ela]] sv,[v,[sai]]]
% ---------------------------------------------------------------------

sn_de_tempo_inicial(SN) -->
    nome_de_tempo_adiante(adjunto),
    sn_simples(SN, _, adjunto),
    \+ \+ sn(_, _, sujeito).

% ---------------------------------------------------------------------
% No sujeito, um particípio depois do nome, sem SP com "de" entre eles,
% leva também um advérbio, que fica ao lado dos SPs do nome: "o carro
% comprado ontem quebrou".
% ---------------------------------------------------------------------

adverbio_do_participio(_, _, _, []) -->
    [].
adverbio_do_participio(sujeito, [], [SADJ], [SADV]) -->
    { nucleo_do_sintagma(SADJ, adj(Participio)),
      palavra(Participio, _, v, t(_, _, _, pp)) },
    sadv(SADV),
    { tipo_do_sadv(SADV, sadv) }.

% ---------------------------------------------------------------------
% No sujeito e no termo de uma preposição, um particípio depois do SP do
% nome concorda com o nome, quando não pode concordar com o termo do SP
% (então ele é deste, "o projeto do governo aprovado ontem"): "uma
% invasão do grupo feita ontem", "a reforma do estado aprovada pelo
% congresso". No sujeito, os SPs de qualquer preposição seguem-no.
%
%   "a reforma do estado aprovada ontem"
%       -> sn,[det,[a] n,[reforma] sp,[p,[de] sn,[det,[o] n,[estado]]] sadj,[adj,[aprovada]] sadv,[adv,[ontem]]]
% ---------------------------------------------------------------------

participio_depois_do_sp(_, Complementos, _, _, Complementos) -->
    [].
participio_depois_do_sp(Funcao, [SP], Genero, Numero, Complementos) -->
    { ( Funcao == sujeito ; Funcao = termo(_) ),
      SP = sp(p(de), Termo),
      nome_do_termo(Termo, Interno) },
    sadj_simples(SADJ, Genero, Numero),
    { nucleo_do_sintagma(SADJ, adj(Participio)),
      palavra(Participio, _, v, t(_, _, _, pp)),
      \+ ( palavra(Interno, _, n, t(Genero1, Numero1, _, _)),
            palavra(Participio, _, adj, t(Genero1, Numero1, _, _)) ) },
    adjuntos_do_participio(Funcao, Adjuntos),
    { append([SP, SADJ], Adjuntos, Complementos) }.

% Um adjetivo que não é particípio, depois do SP do nome, concorda com o
% nome quando não pode concordar com o termo do SP (então é deste, "a
% política de saúde pública"): "um ponto de interrogação metafísico", "as
% associações de consumidores italianas", "o ministro dos negócios
% estrangeiros português". Não no SN adjunto.
%
%   "os órgãos de comunicação regionais"
%       -> sn,[det,[os] n,[órgãos] sp,[p,[de] sn,[n,[comunicação]]] sadj,[adj,[regionais]]]
participio_depois_do_sp(Funcao, [SP], Genero, Numero, [SP, SADJ]) -->
    { Funcao \== adjunto,
      SP = sp(p(de), _),
      nome_mais_a_direita(SP, Interno),
      palavra(Interno, _, n, _) },
    sadj_simples(Primeiro, Genero, Numero),
    { nucleo_do_sintagma(Primeiro, adj(Adjetivo)),
      \+ palavra(Adjetivo, _, v, t(_, _, _, pp)),
      \+ ( palavra(Interno, _, n, t(Genero1, Numero1, _, _)),
            palavra(Adjetivo, _, adj, t(Genero1, Numero1, _, _)) ) },
    sadj_coordenado(Primeiro, Genero, Numero, SADJ).

% O nome mais à direita no SP, o que fica logo antes do adjetivo ("de
% estrelas em fase de crise" -> "crise"); se é um nome próprio ("a rádio
% de addis abeba"), o adjetivo não é do nome que leva o SP.
nome_mais_a_direita(Arvore, Forma) :-
    Arvore =.. [_|Filhas],
    reverse(Filhas, Inversas),
    member(Filha, Inversas),
    compound(Filha),
    (   Filha = n(Forma0)
    ->  atom(Forma0),
        Forma = Forma0
    ;   nome_mais_a_direita(Filha, Forma)
    ), !.

% O nome comum do termo do SP, o último filho nominal do SN.
nome_do_termo(Termo, Forma) :-
    Termo =.. [sn|Filhas],
    last(Filhas, Ultima0),
    (   Ultima0 = sadj(_)
    ->  Filhas \= [_], append(_, [Penultima, Ultima0], Filhas),
        Ultima = Penultima
    ;   Ultima = Ultima0
    ),
    nucleo_nominal(Ultima, n, Forma),
    palavra(Forma, _, n, _), !.

% Depois do particípio, um advérbio e, no sujeito, os SPs.
adjuntos_do_participio(Funcao, Adjuntos) -->
    (   sadv(SADV),
        { tipo_do_sadv(SADV, sadv) }
    ->  { Adjuntos = [SADV|Outros] }
    ;   { Adjuntos = Outros }
    ),
    sps_do_sujeito(Funcao, Outros).

sps_do_sujeito(sujeito, [SP|Outros]) -->
    sp_de_qualquer_preposicao(SP),
    sps_do_sujeito(sujeito, Outros).
sps_do_sujeito(_, []) -->
    [].

% O aposto explicativo, fora do SN adjunto; num SN com nome comum, só
% quando o nome está sozinho (um nome próprio que o SN lê como comum:
% as palavras desconhecidas, "maria").
aposto_do_nome_proprio(adjunto, _, _, []) --> !,
    [].
aposto_do_nome_proprio(_, Nome, Numero, Explicativo) -->
    aposto_explicativo(Nome, Numero, Explicativo).
aposto_do_nome_proprio(Funcao, Nome, sg, [Aposto]) -->
    { funcao_do_aposto_com_artigo(Funcao),
      nome_proprio_no_singular(Nome),
      \+ nome_de_tempo_do_sn(Nome) },
    aposto_com_artigo(Aposto, Nome),
    { aposto_da_funcao(Funcao, Aposto) }.

aposto_do_nome_sozinho(Funcao, Partes, Nome, Numero, Explicativo) -->
    (   { maplist(==([]), Partes) }
    ->  aposto_do_nome_proprio(Funcao, Nome, Numero, Explicativo)
    ;   { Explicativo = [] }
    ;   { funcao_do_aposto_com_artigo(Funcao), Numero == sg,
          Partes = [[_|_], [], [], [], [], []],
          \+ nome_de_tempo_do_sn(Nome),
          \+ nucleo_tambem_infinitivo(Nome) },
        aposto_com_artigo(Aposto, sem_nome),
        { aposto_da_funcao(Funcao, Aposto) },
        { Explicativo = [Aposto] }
    ).

% O aposto com artigo vem depois do sujeito e do objeto direto ("ele
% visitou pedro o amigo de maria"); depois de um verbo que tem um SN por
% predicativo do objeto, o SN com artigo é o predicativo
% (nome_mal_lido/2).
funcao_do_aposto_com_artigo(Funcao) :-
    (   Funcao == sujeito
    ->  true
    ;   Funcao == objeto
    ).

% Depois do objeto, "a" seguido de uma palavra que o dicionário não
% conhece é a preposição antes de um nome ("cederá o posto a marcello
% lippi"), não o artigo de um aposto.
aposto_da_funcao(Funcao, Aposto) :-
    (   Funcao == objeto
    ->  Aposto =.. [sn|Filhas],
        \+ nome_desconhecido_na_barra(Filhas)
    ;   true
    ).

nome_desconhecido_na_barra(Filhas) :-
    member(Filha, Filhas),
    (   Filha = n(Forma)
    ->  atom(Forma),
        desconhecida(Forma)
    ;   Filha =.. [n_bar|Filhas1],
        nome_desconhecido_na_barra(Filhas1)
    ), !.

% Um nome que também é infinitivo, seguido de um SN com artigo, é o
% verbo com o seu objeto, não um nome com aposto: "passou a reciclar o
% lixo".
nucleo_tambem_infinitivo(n(Forma)) :-
    palavra(Forma, _, v, t(_, _, _, inf)), !.

% Um SN de tempo antes do sujeito ("o ano passado o governo federal
% cortou gastos") não é o nome de um aposto.
nome_de_tempo_do_sn(n(Forma)) :-
    palavra(Forma, Lema, n, _),
    nome_de_tempo(Lema), !.

% O aposto com artigo de um sujeito no singular, no jornal: um SN com o
% artigo definido que diz quem ou o que o nome é.
%   - Com um superlativo ("o maior", "o melhor", "o principal", "o mais"
%     com um adjetivo), o que o nome é entre os outros. Depois de um nome
%     comum com determinante, o superlativo é o núcleo do aposto ("a
%     maior do país"); depois de um nome próprio, ele também pode vir
%     antes do nome.
%   - Sem superlativo, um nome comum com o que o define, um adjetivo, um
%     SP ou uma relativa ("pedro o amigo de maria", "a empresa a dona da
%     marca"): o nome sozinho ("o amigo") não basta; o nome próprio de uma
%     palavra é só nome (so_nome/1). Seguido de "e" ou
%     "ou", o SN é o primeiro de uma lista ("o pai o filho do vizinho e
%     a mãe").
%
%   "pelé o maior jogador do mundo chegou"
%       -> s,[sn,[n,[pelé] sn,[det,[o] adj,[maior] n,[jogador] sp,[...]]] sv,[v,[chegou]]]
%   "a empresa a maior do país demitiu"
%       -> s,[sn,[det,[a] n,[empresa] sn,[det,[a] n,[maior] sp,[...]]] sv,[v,[demitiu]]]
%   "pedro o amigo de maria chegou"
%       -> s,[sn,[n,[pedro] sn,[det,[o] n,[amigo] sp,[...]]] sv,[v,[chegou]]]
aposto_com_artigo(Aposto, Nucleo) -->
    \+ \+ artigo_definido_singular,
    sn_simples(Aposto, c(_, sg, _), termo(aposto)),
    { Aposto =.. [sn, det(_), Segunda0|Resto],
      primeira_da_barra(Segunda0, Segunda1),
      adjetivo_sem_sadj(Segunda1, Segunda),
      (   superlativo(Segunda),
          (   Nucleo == sem_nome
          ->  functor(Segunda, n, 1)
          ;   true
          )
      ->  true
      ;   aposto_descritivo(Segunda0, Segunda, Resto),
          so_nome(Nucleo)
      ),
      \+ aposto_de_tempo([Segunda0|Resto]) },
    \+ conjuncao_seguinte.

% Um SN de tempo ("a primeira vez", "o dia seguinte") é adjunto, não
% aposto: "ele viu o filme a primeira vez".
aposto_de_tempo(Filhas) :-
    member(Filha, Filhas),
    nome_de_tempo_na_barra(Filha), !.

nome_de_tempo_na_barra(n(Forma)) :-
    atom(Forma),
    palavra(Forma, Lema, n, _),
    nome_de_tempo(Lema).
nome_de_tempo_na_barra(Barra) :-
    Barra =.. [n_bar|Filhas],
    aposto_de_tempo(Filhas).

% Sem superlativo, um nome próprio de uma palavra leva o aposto quando
% não é também outra coisa que um nome ("segundo a assessoria do
% governador" é a preposição).
so_nome(sem_nome) :- !.
so_nome(n(Forma)) :-
    atom(Forma), !,
    (   desconhecida(Forma)
    ->  true
    ;   \+ ( palavra(Forma, _, Categoria, _),
              \+ memberchk(Categoria, [n, np]) )
    ).
so_nome(_).

% Na variante de vários adjetivos antepostos, o anteposto é um SADJ
% ("o principal nome" -> sn,[det,[o] sadj,[adj,[principal]] n,[nome]]):
% conta o adjetivo dele.
adjetivo_sem_sadj(sadj(adj(Forma)), adj(Forma)) :- !.
adjetivo_sem_sadj(Filha, Filha).

artigo_definido_singular -->
    [Artigo],
    { artigo(Artigo, o, _, sg) }.

% O aposto sem superlativo: o seu primeiro termo depois do artigo é um
% nome comum ou um adjetivo (o anteposto), e algo o segue, no SN ou na
% barra nominal.
aposto_descritivo(Segunda0, Segunda, Resto) :-
    Segunda =.. [Categoria, Forma],
    atom(Forma),
    memberchk(Categoria, [n, adj]),
    palavra(Forma, _, Categoria, _),
    (   Resto = [_|_]
    ->  true
    ;   Segunda0 \== Segunda,
        \+ Segunda0 = n_bar(n(_))
    ).

conjuncao_seguinte -->
    [Conjuncao],
    { memberchk(Conjuncao, [e, ou]) }.

% Nas estruturas com barra, o que vem depois do determinante é a barra
% nominal: conta a sua primeira filha.
primeira_da_barra(Filha, Primeira) :-
    (   Filha =.. [n_bar, Filha1|_]
    ->  primeira_da_barra(Filha1, Primeira)
    ;   Primeira = Filha
    ).

superlativo(adj(Forma)) :-
    memberchk(Forma, [maior, melhor, pior, menor, principal]).
superlativo(n(Forma)) :-
    memberchk(Forma, [maior, melhor, pior, menor, principal]).
superlativo(sadj(adv(Grau), adj(_))) :-
    memberchk(Grau, [mais, menos]).
