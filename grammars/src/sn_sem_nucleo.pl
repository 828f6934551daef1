% =====================================================================
% SN SEM NOME
%
% sn_sem_nome(Arvore, Concordancia, Funcao)//: um SN cujo nome ficou
% subentendido. O determinante concorda com o nome que se subentende,
% e a palavra que fica no lugar dele é o núcleo (pro):
%   - artigo ou demonstrativo e um possessivo: "o meu", "a sua", "esses
%     nossos";
%   - artigo ou demonstrativo e "outro" ou "demais", talvez com um
%     numeral: "a outra", "os outros", "os demais", "os outros dois";
%   - artigo ou demonstrativo e um numeral: "os dois", também com o SP
%     com "de" ("os dois do time", "os outros do grupo");
%   - artigo e um SP com "de": "o dele", "a do meu pai";
%   - um quantificador no plural sozinho: "muitos", "alguns", "outros";
%   - "todos" ou "todas" antes de um pronome pessoal: "todos eles";
%   - "um", "cada um", um quantificador ou numeral seguido de "de" e
%     um SN plural: "um dos meninos", "dois dos alunos";
%   - "cada um": "cada um tem a sua opinião"; "mais um": "ganhou mais uma";
%   - o artigo definido e um SADJ com "mais" ou "menos", o superlativo:
%     "os mais pobres", "o mais importante";
%   - um numeral (também "vinte e cinco") ou "um" sozinho, quando o contexto já disse de que se
%     fala: "quatro são médicos", "só um joga"; não antes de uma palavra
%     que seria o seu nome ("um menino" é o artigo e o nome).
%
%   "a minha é azul"      -> s,[sn,[det,[a] pro,[minha]] sv,[vl,[é] sadj,[adj,[azul]]]]
%   "o dele é melhor"     -> s,[sn,[det,[o] sp,[p,[de] sn,[pro,[ele]]]] sv,[...]]
%   "um dos meninos"      -> sn,[pro,[um] sp,[p,[de] sn,[det,[os] n,[meninos]]]]
%   "o mais importante"   -> sn,[det,[o] sadj,[adv,[mais] adj,[importante]]]
% =====================================================================

sn_sem_nome(sn(det(Determinante), pro(Forma)), c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    [Determinante],
    { determinante_sem_nome(Determinante, Genero, Numero) },
    [Forma],
    { nucleo_pronominal(Forma, Genero, Numero) }.
% Um numeral ou "outros" no lugar do nome leva, como o nome, o SP com
% "de": "os dois do time", "os outros do grupo".
sn_sem_nome(sn(det(Determinante), pro(Forma), SP), c(Genero, pl, 3), Funcao) -->
    { Funcao \== adjunto },
    [Determinante],
    { determinante_sem_nome(Determinante, Genero, pl) },
    [Forma],
    { (   numeral(Forma, _, Genero)
      ;   quantificador_como_outro(Forma, Genero, pl)
      ) },
    sp_do_nome(SP).
sn_sem_nome(sn(det(Determinante), det(Outro), pro(Numeral)), c(Genero, pl, 3), Funcao) -->
    { Funcao \== adjunto },
    [Determinante],
    { determinante_sem_nome(Determinante, Genero, pl) },
    [Outro],
    { quantificador_como_outro(Outro, Genero, pl) },
    [Numeral],
    { numeral(Numeral, _, Genero) },
    \+ nome_seguinte(Genero, pl).
sn_sem_nome(sn(det(Artigo), SP), c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    [Artigo],
    { artigo(Artigo, o, Genero, Numero) },
    sp_do_nome(SP).
sn_sem_nome(sn(det(Todos), pro(Forma)), c(Genero, pl, Pessoa), Funcao) -->
    { Funcao \== adjunto },
    [Todos],
    { quantificador(Todos, todo, Genero, pl) },
    [Forma],
    { memberchk(Forma, [eles, elas, nós, vocês]),
      pronome(Forma, _, Genero, pl, Pessoa, _) }.
% "tudo isso", "tudo aquilo": os dois pronomes lado a lado, como em "tudo
% o que" -> sn,[pro,[tudo] pro,[isso]].
sn_sem_nome(sn(pro(tudo), pro(Forma)), c(m, sg, 3), Funcao) -->
    { Funcao \== adjunto },
    [tudo, Forma],
    { memberchk(Forma, [isso, isto, aquilo]) }.
sn_sem_nome(sn(pro(Forma)), c(Genero, pl, 3), Funcao) -->
    { Funcao \== adjunto },
    [Forma],
    { quantificador_pronome(Forma, Genero) },
    \+ [de].
sn_sem_nome(sn(pro(Forma)), c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    [Forma],
    { numeral_sozinho(Forma, Genero, Numero) },
    \+ [de],
    \+ nome_seguinte(Genero, Numero),
    \+ unidades_depois_de_e(Forma, [_, _|_], _, _),
    \+ [por, cento].
sn_sem_nome(sn(Numeral), c(Genero, pl, 3), Funcao) -->
    { Funcao \== adjunto },
    [Forma],
    { numeral_que_concorda(Forma, Genero, pl) },
    unidades_depois_de_e(Forma, Palavras, Genero, pl),
    { Palavras = [_, _|_],
      Numeral =.. [pro|Palavras] },
    \+ [de],
    \+ nome_seguinte(Genero, pl),
    \+ [por, cento].
sn_sem_nome(sn(det(mais), pro(Um)), c(Genero, sg, 3), Funcao) -->
    { Funcao \== adjunto },
    [mais, Um],
    { artigo(Um, um, Genero, sg) },
    \+ [de],
    \+ nome_seguinte(Genero, sg).
sn_sem_nome(sn(det(cada), pro(Um)), c(Genero, sg, 3), Funcao) -->
    { Funcao \== adjunto },
    [cada, Um],
    { artigo(Um, um, Genero, sg) },
    \+ [de].
sn_sem_nome(sn(det(Artigo), SADJ), c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    [Artigo],
    { artigo(Artigo, o, Genero, Numero) },
    sadj_simples(SADJ0, Genero, Numero),
    { SADJ0 =.. [_, adv(Grau)|_],
      memberchk(Grau, [mais, menos]) },
    complemento_do_superlativo(SADJ0, SADJ).

sn_sem_nome(SN, c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    partitivo(Palavras, Genero, Numero),
    preposicao_do_sp(P, de),
    termo_do_partitivo(Todo, Genero, Funcao),
    { append(Palavras, [sp(p(P), Todo)], Filhas),
      SN =.. [sn|Filhas] }.

% No sujeito, "nada" ou "algo" com o SP de um demonstrativo neutro:
% "nada disso aconteceu" -> s,[sn,[pro,[nada] sp,[p,[de] sn,[pro,[isso]]]]
% sv,[...]]. Depois do verbo, o SP continua um adjunto ("não sei nada
% disso").
sn_sem_nome(sn(pro(Indefinido), sp(p(de), sn(pro(Neutro)))), c(m, sg, 3), sujeito) -->
    [Indefinido],
    { memberchk(Indefinido, [nada, algo]) },
    preposicao_do_sp(de, de),
    [Neutro],
    { memberchk(Neutro, [isso, isto, aquilo]) }.

determinante_sem_nome(Forma, Genero, Numero) :-
    (   artigo(Forma, o, Genero, Numero)
    ;   demonstrativo(Forma, _, Genero, Numero)
    ).

nucleo_pronominal(Forma, Genero, Numero) :-
    (   possessivo(Forma, _, Genero, Numero)
    ;   quantificador_como_outro(Forma, Genero, Numero)
    ;   numeral(Forma, _, Genero), Numero = pl
    ).

quantificador_pronome(Forma, Genero) :-
    quantificador(Forma, Lema, Genero, pl),
    memberchk(Lema, [algum, muito, pouco, outro, vários, ambos, tanto]).

% "um dos", "cada um dos", "alguns dos", "dois dos"
partitivo([pro(Forma)], Genero, sg) -->
    [Forma],
    { artigo(Forma, um, Genero, sg) }.
partitivo([det(cada), pro(Forma)], Genero, sg) -->
    [cada, Forma],
    { artigo(Forma, um, Genero, sg) }.
partitivo([pro(Forma)], Genero, Numero) -->
    [Forma],
    { quantificador(Forma, Lema, Genero, Numero),
      memberchk(Lema, [algum, nenhum, muito, pouco, vários, qualquer]) }.
partitivo([pro(Forma)], Genero, pl) -->
    [Forma],
    { numeral(Forma, _, Genero) }.

numeral_sozinho(Forma, Genero, pl) :-
    numeral(Forma, _, Genero).
numeral_sozinho(Forma, Genero, sg) :-
    artigo(Forma, um, Genero, sg).

% A palavra seguinte pode ser o nome (ou o adjetivo) do numeral.
nome_seguinte(Genero, Numero) -->
    [Forma],
    { palavra(Forma, _, Categoria, t(Genero0, Numero0, _, _)),
      memberchk(Categoria, [n, adj]),
      Genero0 = Genero, Numero0 = Numero }.

% O superlativo leva o SP com "de" do conjunto de que se fala: "as mais
% importantes do governo" -> sn,[det,[as] sadj,[adv,[mais] adj,[importantes] sp,[...]]].
complemento_do_superlativo(SADJ, SADJ) -->
    [].
complemento_do_superlativo(SADJ0, SADJ) -->
    { SADJ0 =.. [Rotulo|Filhas0],
      \+ memberchk(conj(_), Filhas0) },
    sp_do_nome(SP),
    { append(Filhas0, [SP], Filhas),
      SADJ =.. [Rotulo|Filhas] }.

% O termo do partitivo: um SN plural com nome, o superlativo sem nome
% ("uma das mais importantes do governo") ou um numeral ("um dos dois").
% No sujeito, o nome do termo leva, como o do sujeito, SPs de qualquer
% preposição e o particípio com os seus ("nenhuma das partes envolvidas
% na transação divulgou"): antes do verbo, não há outro lugar para eles.
termo_do_partitivo(Todo, Genero, Funcao) -->
    { funcao_do_termo_do_partitivo(Funcao, FuncaoDoTermo) },
    sn_simples(Todo, c(Genero, pl, _), FuncaoDoTermo).
termo_do_partitivo(Todo, Genero, _) -->
    sn_sem_nome(Todo, c(Genero, pl, _), termo(de)),
    { Todo = sn(det(_), SADJ),
      SADJ =.. [sadj, adv(Grau)|_],
      memberchk(Grau, [mais, menos]) }.
% "um dos dois", "cada um dos três do grupo": o termo é um numeral no
% lugar do nome.
termo_do_partitivo(Todo, Genero, _) -->
    sn_sem_nome(Todo, c(Genero, pl, _), termo(de)),
    { Todo =.. [sn, det(_), pro(Numeral)|_],
      numeral(Numeral, _, _) }.

% O termo no plural não tem os pronomes que só o sujeito tem ("eu",
% "tu"): no sujeito, ele tem a função do sujeito.
funcao_do_termo_do_partitivo(sujeito, sujeito) :- !.
funcao_do_termo_do_partitivo(_, termo(de)).
