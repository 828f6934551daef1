% =====================================================================
% GRUPO VERBAL
%
% grupo_verbal(Verbos, Papel, Clitico, Numero, Pessoa, Presenca)//: um
% verbo finito, que concorda com o sujeito, e talvez auxiliares antes do
% principal ("vai comer", "tinha comido", "tem que trabalhar"), lado a
% lado na lista Verbos, com o pronome átono no seu lugar. Papel diz o
% que o último verbo pede depois: copula(Lema, Tempo) para um verbo de
% ligação, pleno(Lema) para um verbo pleno. Clitico é o pronome átono da
% oração, nenhum ou clitico(Forma, Caso): um só por oração. Parte comum
% à base e às variantes que deixam os verbos lado a lado; as variantes
% de auxiliares têm o seu próprio.
%
% O pronome átono (me, te, se, nos, vos, lhe, lhes, o, a, os, as) vem
% antes do verbo finito ("ela me viu", "não me diga"), antes do verbo
% que um auxiliar rege ("vou te ligar", "tinha se machucado") ou pegado
% ao último verbo ("diga-me", "vendem-se", "vou fazê-lo": a consulta
% traz "digame", e o go.exe diz pelo fato enclise/3 que é "diga" +
% "me"). A sua árvore é a da estrutura de SV (arvore_do_clitico/2, em
% clitico.pl na base). "se" é da terceira pessoa: reflexivo ("ele se
% machucou"), de verbo pronominal ("eu me lembro disso" tem me) ou da
% passiva e do sujeito indeterminado ("aqui se fala português").
%
%   "o menino vai comer a maçã" -> sv,[v,[vai] v,[comer] sn,[det,[a] n,[maçã]]]
%   "ela me viu"                -> sv,[pro,[me] v,[viu]]
%   "diga-me"                   -> sv,[v,[diga] pro,[me]]
%   "ela se tornou famosa"      -> sv,[vl,[se tornou] sadj,[adj,[famosa]]]
% =====================================================================

grupo_verbal(Verbos, Papel, Clitico, Numero, Pessoa, Presenca) -->
    proclitico(Antes, Clitico0, Pessoa),
    verbo(Forma, Lema, t(_, Numero, Pessoa, Tempo)),
    { finito_permitido(Tempo, Presenca),
      sujeito_admitido(Lema, Numero, Presenca),
      \+ ( Clitico0 = clitico(se, _), Lema == tornar ) },
    resto_do_grupo(Forma, Lema, Tempo, Clitico0, Clitico, Pessoa, Verbos0, Papel),
    { \+ enclitico_na_subordinada(Presenca, Verbos0),
      \+ ( Verbos0 = [v(_), p(que)|_], Lema == haver, sujeito_expresso(Presenca) ),
      append(Antes, Verbos0, Verbos) }.
grupo_verbal([vl(se, Forma)], copula('tornar-se', Tempo), nenhum, Numero, Pessoa, Presenca) -->
    [se],
    verbo(Forma, tornar, t(_, Numero, Pessoa, Tempo)),
    { finito_permitido(Tempo, Presenca) }.

% Numa oração que abre com uma conjunção ou um relativo (a que pede os
% seus tempos), o pronome vem antes do verbo finito, não pegado a ele:
% "a casa que eu vendia" não tem "vendi-a", e "que eu a vendi" é a
% forma. Pegado ao verbo que um auxiliar rege, pode vir ("que vou
% fazê-lo").
enclitico_na_subordinada(Presenca, [Verbo, Clitico]) :-
    nonvar(Presenca),
    Presenca = tempos(_, _),
    functor(Verbo, Rotulo, 1),
    memberchk(Rotulo, [v, vl]),
    \+ ( functor(Clitico, Outro, 1), memberchk(Outro, [v, vl]) ).

% O grupo de um infinitivo, termo de uma preposição: "para me ver",
% "para vê-lo". O acusativo o, os ou as antes do infinitivo, como
% escreve o texto europeu ("tem de o fazer", "para os ouvir"), só quando
% o infinitivo não é também nome: "para o jantar" é o artigo; "a" antes
% do infinitivo é a preposição ("o mercado a conquistar").
grupo_infinitivo(Verbos, Papel, Clitico) -->
    proclitico(Antes, Clitico0, _),
    infinitivo(Forma, Lema),
    { \+ ( Clitico0 = clitico(Acusativo, acusativo), memberchk(Acusativo, [o, a, os, as]),
           ( Acusativo == a ; palavra(Forma, _, n, _) ) ) },
    resto_do_grupo(Forma, Lema, inf, Clitico0, Clitico, _, Verbos0, Papel),
    { append(Antes, Verbos0, Verbos) }.

% resto_do_grupo(Forma, Lema, Tempo, Clitico0, Clitico, Pessoa, Verbos, Papel):
% depois do verbo Forma, os verbos que ele rege. Clitico0 é o pronome
% que já veio, Clitico o da oração toda. "houve" não forma tempo
% composto: "não houve feridos" tem o nome.
resto_do_grupo(Forma, Lema, Tempo, Clitico0, Clitico, Pessoa, [v(Forma)|Verbos], Papel) -->
    proclitico_depois_do_auxiliar(Antes, Clitico0, Clitico1, Pessoa),
    verbo(Forma2, Lema2, t(_, _, _, Tempo2)),
    { auxiliar(Lema, Tempo2),
      \+ ( Lema == haver, Tempo == ifi ) },
    resto_do_grupo(Forma2, Lema2, Tempo2, Clitico1, Clitico, Pessoa, Verbos0, Papel),
    { append(Antes, Verbos0, Verbos) }.
% Um advérbio entre o auxiliar e o verbo que ele rege: "o governo vai
% também cortar gastos" -> sv,[v,[vai] sadv,[adv,[também]] v,[cortar]
% sn,[...]], "deve ainda votar", "pode agora passar".
resto_do_grupo(Forma, Lema, Tempo, Clitico0, Clitico, Pessoa, [v(Forma), SADV|Verbos], Papel) -->
    { auxiliar(Lema, _),
      \+ ( Lema == haver, Tempo == ifi ) },
    sadv(SADV),
    { adverbio_sozinho(SADV, Adverbio),
      adverbio_entre_verbos(Adverbio) },
    proclitico_depois_do_auxiliar(Antes, Clitico0, Clitico1, Pessoa),
    verbo(Forma2, Lema2, t(_, _, _, Tempo2)),
    { auxiliar(Lema, Tempo2) },
    resto_do_grupo(Forma2, Lema2, Tempo2, Clitico1, Clitico, Pessoa, Verbos0, Papel),
    { append(Antes, Verbos0, Verbos) }.
% A negação antes do infinitivo que um verbo rege sem preposição: "o
% técnico preferiu não comentar o resultado" -> sv,[v,[preferiu]
% adv,[não] v,[comentar] sn,[...]], "disse não saber", "pode não
% aceitar". Não depois de ir e vir ("vai não comer").
resto_do_grupo(Forma, Lema, Tempo, Clitico0, Clitico, Pessoa, [v(Forma)|Verbos], Papel) -->
    { auxiliar(Lema, inf),
      \+ memberchk(Lema, [ir, vir]),
      \+ ( Lema == haver, Tempo == ifi ) },
    negacao(Negacao),
    { Negacao = [_] },
    proclitico_depois_do_auxiliar(Antes, Clitico0, Clitico1, Pessoa),
    verbo(Forma2, Lema2, t(_, _, _, inf)),
    resto_do_grupo(Forma2, Lema2, inf, Clitico1, Clitico, Pessoa, Verbos0, Papel),
    { append([Negacao, Antes, Verbos0], Verbos) }.
% "há que" (ou "havia que") e o infinitivo, o que é preciso fazer, sem
% sujeito: "há que esperar pelo resultado" -> sv,[v,[há] p,[que]
% v,[esperar] sp,[...]].
resto_do_grupo(Forma, haver, _, Clitico0, Clitico, Pessoa, [v(Forma), p(que)|Verbos], Papel) -->
    [que],
    { once(palavra(Forma, haver, v, t(_, sg, 3, _))) },
    proclitico_depois_do_auxiliar(Antes, Clitico0, Clitico1, Pessoa),
    verbo(Forma2, Lema2, t(_, _, _, inf)),
    resto_do_grupo(Forma2, Lema2, inf, Clitico1, Clitico, Pessoa, Verbos0, Papel),
    { append(Antes, Verbos0, Verbos) }.
resto_do_grupo(Forma, ter, _, Clitico0, Clitico, Pessoa, [v(Forma), p(que)|Verbos], Papel) -->
    [que],
    proclitico_depois_do_auxiliar(Antes, Clitico0, Clitico1, Pessoa),
    verbo(Forma2, Lema2, t(_, _, _, inf)),
    resto_do_grupo(Forma2, Lema2, inf, Clitico1, Clitico, Pessoa, Verbos0, Papel),
    { append(Antes, Verbos0, Verbos) }.
resto_do_grupo(Forma, Lema, Tempo, Clitico0, Clitico, Pessoa, [vl(Forma)|Depois],
               copula(Lema, Tempo)) -->
    { copula(Lema) },
    encliticos(Tempo, Clitico0, Clitico, Pessoa, Depois),
    { clitico_com_ligacao(Clitico, Lema) }.
resto_do_grupo(Forma, Lema, Tempo, Clitico0, Clitico, Pessoa, [v(Forma)|Depois], pleno(Lema)) -->
    { \+ so_copula(Lema) },
    encliticos(Tempo, Clitico0, Clitico, Pessoa, Depois).

% O pronome depois de um auxiliar (proclitico_depois_do_auxiliar//4) e
% o pegado ao último verbo (encliticos//5) estão em sv_comum.pl, com o
% que vem antes do verbo finito: as variantes de auxiliares também os
% usam.

% Os advérbios que cabem entre o auxiliar e o verbo: os de antes do verbo
% ("já", "também", "ainda", os em -mente) e alguns de tempo.
adverbio_entre_verbos(Adverbio) :-
    \+ memberchk(Adverbio, [mais, até, nem, logo, quase]),
    adverbio_antes_do_verbo(Adverbio), !.
adverbio_entre_verbos(Adverbio) :-
    memberchk(Adverbio, [agora, hoje, amanhã, ontem, novamente]).
