% =====================================================================
% LÉXICO PRÓPRIO
%
% lexico(Forma, Lema, Categoria, Tracos): as palavras de classe fechada
% (artigos, demonstrativos, possessivos, quantificadores, numerais,
% pronomes, preposições, contrações, conjunções), as formas dos verbos
% de ligação ser e estar e alguns advérbios muito frequentes. Uma
% palavra que está aqui não é procurada no analisador morfológico: por
% isso cada forma traz todas as leituras que a gramática usa.
%
% Tracos = t(Genero, Numero, Pessoa, Tipo). O quarto campo diz:
%   nos verbos, o tempo ou a forma (pri, pii, ifi, pmp, fti, cni, prs,
%       pis, fts, imp, inf, ger, pp);
%   nos determinantes, a subclasse: art (artigo), dem (demonstrativo),
%       pos (possessivo), qtf (quantificador), num (numeral);
%   nos pronomes, o caso: reto (eu, tu: só sujeito ou predicativo),
%       obliquo (mim, ti, si: só depois de preposição), atono (me, te,
%       se, o, a, lhe...: clíticos), sem_artigo (outra, nenhuma: não
%       depois da preposição "a"); em aberto nos que servem em todo lugar
%       (ele, você, nós, isso...).
% Nas contrações, Tracos é a lista das partes m(Lema, Categoria, Tracos),
% como nos fatos morfo/4 que o go.exe afirma.
% =====================================================================

lexico(Forma, Lema, det, t(G, N, _, art)) :- artigo(Forma, Lema, G, N).
lexico(Forma, Lema, det, t(G, N, _, dem)) :- demonstrativo(Forma, Lema, G, N).
lexico(Forma, Lema, pro, t(G, N, 3, _))   :- demonstrativo(Forma, Lema, G, N).
lexico(Forma, Lema, det, t(G, N, _, pos)) :- possessivo(Forma, Lema, G, N).
lexico(Forma, Lema, det, t(G, N, _, qtf)) :- quantificador(Forma, Lema, G, N).
lexico(Forma, todo, adj, t(G, N, _, _)) :- quantificador(Forma, todo, G, N).
lexico(Forma, Lema, det, t(G, pl, _, num)) :- numeral(Forma, Lema, G).
lexico(Forma, Lema, pro, t(G, N, P, Caso)) :- pronome(Forma, Lema, G, N, P, Caso).
lexico(Forma, Forma, p, t(_, _, _, _)) :- preposicao(Forma).
lexico(pra, para, p, t(_, _, _, _)).
lexico(Forma, Lema, contr, [m(P, p, t(_, _, _, _)), m(L2, C2, T2)]) :-
    contracao(Forma, P, Segunda),
    lexico(Segunda, L2, C2, T2),
    C2 \== p,
    \+ T2 = t(_, _, _, atono),
    atomic_list_concat([P, L2], '+', Lema).
lexico(Forma, Lema, v, t(_, N, P, T)) :- verbo_de_ligacao(Forma, Lema, T, N, P).
lexico(Forma, Lema, v, t(G, N, _, pp)) :- participio_de_ligacao(Forma, Lema, G, N).
lexico(Forma, Lema, adj, t(G, N, _, _)) :- participio_de_ligacao(Forma, Lema, G, N).
lexico(Forma, Forma, Categoria, t(_, _, _, _)) :- adverbio(Forma, Categoria).
lexico(Forma, Lema, n, t(G, N, _, _)) :- substantivo_homografo(Forma, Lema, G, N).
lexico(Forma, Forma, Categoria, t(_, _, _, _)) :- conjuncao(Forma, Categoria).
lexico(Forma, Lema, n, t(G, N, _, _)) :- nome_do_lexico(Forma, Lema, G, N).
lexico(Forma, Lema, Categoria, Tracos) :- lacuna(Forma, Lema, Categoria, Tracos).
lexico(Forma, Lema, Categoria, Tracos) :- outra_leitura(Forma, Lema, Categoria, Tracos).

% ---------------------------------------------------------------------
% Determinantes
% ---------------------------------------------------------------------

artigo(o, o, m, sg).     artigo(a, o, f, sg).
artigo(os, o, m, pl).    artigo(as, o, f, pl).
artigo(um, um, m, sg).   artigo(uma, um, f, sg).
artigo(uns, um, m, pl).  artigo(umas, um, f, pl).

demonstrativo(este, este, m, sg).      demonstrativo(esta, este, f, sg).
demonstrativo(estes, este, m, pl).     demonstrativo(estas, este, f, pl).
demonstrativo(esse, esse, m, sg).      demonstrativo(essa, esse, f, sg).
demonstrativo(esses, esse, m, pl).     demonstrativo(essas, esse, f, pl).
demonstrativo(aquele, aquele, m, sg).  demonstrativo(aquela, aquele, f, sg).
demonstrativo(aqueles, aquele, m, pl). demonstrativo(aquelas, aquele, f, pl).

possessivo(meu, meu, m, sg).     possessivo(minha, meu, f, sg).
possessivo(meus, meu, m, pl).    possessivo(minhas, meu, f, pl).
possessivo(teu, teu, m, sg).     possessivo(tua, teu, f, sg).
possessivo(teus, teu, m, pl).    possessivo(tuas, teu, f, pl).
possessivo(seu, seu, m, sg).     possessivo(sua, seu, f, sg).
possessivo(seus, seu, m, pl).    possessivo(suas, seu, f, pl).
possessivo(nosso, nosso, m, sg). possessivo(nossa, nosso, f, sg).
possessivo(nossos, nosso, m, pl). possessivo(nossas, nosso, f, pl).
possessivo(vosso, vosso, m, sg). possessivo(vossa, vosso, f, sg).
possessivo(vossos, vosso, m, pl). possessivo(vossas, vosso, f, pl).

quantificador(algum, algum, m, sg).     quantificador(alguma, algum, f, sg).
quantificador(alguns, algum, m, pl).    quantificador(algumas, algum, f, pl).
quantificador(nenhum, nenhum, m, sg).   quantificador(nenhuma, nenhum, f, sg).
quantificador(todo, todo, m, sg).       quantificador(toda, todo, f, sg).
quantificador(todos, todo, m, pl).      quantificador(todas, todo, f, pl).
quantificador(muito, muito, m, sg).     quantificador(muita, muito, f, sg).
quantificador(muitos, muito, m, pl).    quantificador(muitas, muito, f, pl).
quantificador(pouco, pouco, m, sg).     quantificador(pouca, pouco, f, sg).
quantificador(poucos, pouco, m, pl).    quantificador(poucas, pouco, f, pl).
quantificador(outro, outro, m, sg).     quantificador(outra, outro, f, sg).
quantificador(outros, outro, m, pl).    quantificador(outras, outro, f, pl).
quantificador(tanto, tanto, m, sg).     quantificador(tanta, tanto, f, sg).
quantificador(tantos, tanto, m, pl).    quantificador(tantas, tanto, f, pl).
quantificador(vários, vários, m, pl).   quantificador(várias, vários, f, pl).
quantificador(ambos, ambos, m, pl).     quantificador(ambas, ambos, f, pl).
quantificador(cada, cada, _, sg).
quantificador(qualquer, qualquer, _, sg).
quantificador(quaisquer, qualquer, _, pl).
quantificador(mais, mais, _, _).
quantificador(menos, menos, _, _).
quantificador(bastante, bastante, _, sg).
quantificador(bastantes, bastante, _, pl).
quantificador(meio, meio, m, sg).       quantificador(meia, meio, f, sg).

numeral(dois, dois, m).   numeral(duas, dois, f).   numeral(três, três, _).
numeral(quatro, quatro, _). numeral(cinco, cinco, _). numeral(seis, seis, _).
numeral(sete, sete, _).   numeral(oito, oito, _).   numeral(nove, nove, _).
numeral(dez, dez, _).     numeral(vinte, vinte, _). numeral(cem, cem, _).
numeral(mil, mil, _).

% ---------------------------------------------------------------------
% Pronomes: pronome(Forma, Lema, Genero, Numero, Pessoa, Caso)
% ---------------------------------------------------------------------

pronome(eu, eu, _, sg, 1, reto).        pronome(tu, tu, _, sg, 2, reto).
pronome(ele, ele, m, sg, 3, _).         pronome(ela, ele, f, sg, 3, _).
pronome(nós, nós, _, pl, 1, _).         pronome(vós, vós, _, pl, 2, _).
pronome(eles, ele, m, pl, 3, _).        pronome(elas, ele, f, pl, 3, _).
pronome(você, você, _, sg, 3, _).       pronome(vocês, você, _, pl, 3, _).
pronome(mim, eu, _, sg, 1, obliquo).    pronome(ti, tu, _, sg, 2, obliquo).
pronome(si, si, _, _, 3, obliquo).
pronome(me, eu, _, sg, 1, atono).       pronome(te, tu, _, sg, 2, atono).
pronome(se, se, _, _, 3, atono).        pronome(nos, nós, _, pl, 1, atono).
pronome(vos, vós, _, pl, 2, atono).
pronome(o, ele, m, sg, 3, atono).       pronome(a, ele, f, sg, 3, atono).
pronome(os, ele, m, pl, 3, atono).      pronome(as, ele, f, pl, 3, atono).
pronome(lhe, ele, _, sg, 3, atono).     pronome(lhes, ele, _, pl, 3, atono).
pronome(isto, isto, m, sg, 3, _).       pronome(isso, isso, m, sg, 3, _).
pronome(aquilo, aquilo, m, sg, 3, _).   pronome(tudo, tudo, m, sg, 3, _).
pronome(nada, nada, m, sg, 3, _).       pronome(algo, algo, m, sg, 3, _).
pronome(alguém, alguém, m, sg, 3, _).   pronome(ninguém, ninguém, m, sg, 3, _).
pronome(todos, todo, m, pl, 3, _).      pronome(todas, todo, f, pl, 3, _).
pronome(quem, quem, _, sg, 3, _).

% ---------------------------------------------------------------------
% Preposições e contrações: contracao(Forma, Preposicao, Segunda)
% ---------------------------------------------------------------------

preposicao(a).     preposicao(ante).   preposicao(após).  preposicao(até).
preposicao(com).   preposicao(contra). preposicao(de).    preposicao(desde).
preposicao(durante). preposicao(em).   preposicao(entre). preposicao(para).
preposicao(perante). preposicao(por).  preposicao(sem).   preposicao(sob).
preposicao(sobre).

contracao(do, de, o).      contracao(da, de, a).
contracao(dos, de, os).    contracao(das, de, as).
contracao(dum, de, um).    contracao(duma, de, uma).
contracao(duns, de, uns).  contracao(dumas, de, umas).
contracao(dele, de, ele).  contracao(dela, de, ela).
contracao(deles, de, eles). contracao(delas, de, elas).
contracao(deste, de, este). contracao(desta, de, esta).
contracao(destes, de, estes). contracao(destas, de, estas).
contracao(desse, de, esse). contracao(dessa, de, essa).
contracao(desses, de, esses). contracao(dessas, de, essas).
contracao(daquele, de, aquele). contracao(daquela, de, aquela).
contracao(daqueles, de, aqueles). contracao(daquelas, de, aquelas).
contracao(disto, de, isto). contracao(disso, de, isso).
contracao(daquilo, de, aquilo).
contracao(daqui, de, aqui). contracao(dali, de, ali).
contracao(daí, de, aí).
contracao(no, em, o).      contracao(na, em, a).
contracao(nos, em, os).    contracao(nas, em, as).
contracao(num, em, um).    contracao(numa, em, uma).
contracao(nuns, em, uns).  contracao(numas, em, umas).
contracao(nele, em, ele).  contracao(nela, em, ela).
contracao(neles, em, eles). contracao(nelas, em, elas).
contracao(neste, em, este). contracao(nesta, em, esta).
contracao(nestes, em, estes). contracao(nestas, em, estas).
contracao(nesse, em, esse). contracao(nessa, em, essa).
contracao(nesses, em, esses). contracao(nessas, em, essas).
contracao(naquele, em, aquele). contracao(naquela, em, aquela).
contracao(naqueles, em, aqueles). contracao(naquelas, em, aquelas).
contracao(nisto, em, isto). contracao(nisso, em, isso).
contracao(naquilo, em, aquilo).
contracao(ao, a, o).       contracao(à, a, a).
contracao(aos, a, os).     contracao(às, a, as).
contracao(àquele, a, aquele). contracao(àquela, a, aquela).
contracao(àqueles, a, aqueles). contracao(àquelas, a, aquelas).
contracao(àquilo, a, aquilo).
contracao(pelo, por, o).   contracao(pela, por, a).
contracao(pelos, por, os). contracao(pelas, por, as).
contracao(pro, para, o).   contracao(pros, para, os).
contracao(comigo, com, mim). contracao(contigo, com, ti).
contracao(consigo, com, si). contracao(conosco, com, nós).

% ---------------------------------------------------------------------
% Verbos de ligação ser e estar:
% verbo_de_ligacao(Forma, Lema, Tempo, Numero, Pessoa)
% As formas de ser que também são de ir (foi, fomos, fosse...) trazem as
% duas leituras.
% ---------------------------------------------------------------------

verbo_de_ligacao(Forma, ser, T, N, P) :- forma_de_ser(Forma, T, N, P).
verbo_de_ligacao(Forma, ir, T, N, P) :-
    forma_de_ser(Forma, T, N, P),
    memberchk(T, [ifi, pmp, pis, fts]).
verbo_de_ligacao(Forma, estar, T, N, P) :- forma_de_estar(Forma, T, N, P).
verbo_de_ligacao(Forma, 'tornar-se', T, N, P) :- forma_de_tornar_se(Forma, T, N, P).

forma_de_ser(sou, pri, sg, 1).     forma_de_ser(és, pri, sg, 2).
forma_de_ser(é, pri, sg, 3).       forma_de_ser(somos, pri, pl, 1).
forma_de_ser(sois, pri, pl, 2).    forma_de_ser(são, pri, pl, 3).
forma_de_ser(era, pii, sg, 1).     forma_de_ser(era, pii, sg, 3).
forma_de_ser(eras, pii, sg, 2).    forma_de_ser(éramos, pii, pl, 1).
forma_de_ser(éreis, pii, pl, 2).   forma_de_ser(eram, pii, pl, 3).
forma_de_ser(fui, ifi, sg, 1).     forma_de_ser(foste, ifi, sg, 2).
forma_de_ser(foi, ifi, sg, 3).     forma_de_ser(fomos, ifi, pl, 1).
forma_de_ser(fostes, ifi, pl, 2).  forma_de_ser(foram, ifi, pl, 3).
forma_de_ser(fora, pmp, sg, 1).    forma_de_ser(fora, pmp, sg, 3).
forma_de_ser(serei, fti, sg, 1).   forma_de_ser(serás, fti, sg, 2).
forma_de_ser(será, fti, sg, 3).    forma_de_ser(seremos, fti, pl, 1).
forma_de_ser(sereis, fti, pl, 2).  forma_de_ser(serão, fti, pl, 3).
forma_de_ser(seria, cni, sg, 1).   forma_de_ser(seria, cni, sg, 3).
forma_de_ser(serias, cni, sg, 2).  forma_de_ser(seríamos, cni, pl, 1).
forma_de_ser(seríeis, cni, pl, 2). forma_de_ser(seriam, cni, pl, 3).
forma_de_ser(seja, prs, sg, 1).    forma_de_ser(seja, prs, sg, 3).
forma_de_ser(sejas, prs, sg, 2).   forma_de_ser(sejamos, prs, pl, 1).
forma_de_ser(sejam, prs, pl, 3).
forma_de_ser(fosse, pis, sg, 1).   forma_de_ser(fosse, pis, sg, 3).
forma_de_ser(fosses, pis, sg, 2).  forma_de_ser(fossem, pis, pl, 3).
forma_de_ser(for, fts, sg, 1).     forma_de_ser(for, fts, sg, 3).
forma_de_ser(fores, fts, sg, 2).   forma_de_ser(formos, fts, pl, 1).
forma_de_ser(forem, fts, pl, 3).
forma_de_ser(ser, inf, _, _).      forma_de_ser(sendo, ger, _, _).

forma_de_estar(estou, pri, sg, 1).      forma_de_estar(estás, pri, sg, 2).
forma_de_estar(está, pri, sg, 3).       forma_de_estar(está, imp, sg, 2).
forma_de_estar(estamos, pri, pl, 1).    forma_de_estar(estais, pri, pl, 2).
forma_de_estar(estão, pri, pl, 3).
forma_de_estar(estava, pii, sg, 1).     forma_de_estar(estava, pii, sg, 3).
forma_de_estar(estavas, pii, sg, 2).    forma_de_estar(estávamos, pii, pl, 1).
forma_de_estar(estáveis, pii, pl, 2).   forma_de_estar(estavam, pii, pl, 3).
forma_de_estar(estive, ifi, sg, 1).     forma_de_estar(estiveste, ifi, sg, 2).
forma_de_estar(esteve, ifi, sg, 3).     forma_de_estar(estivemos, ifi, pl, 1).
forma_de_estar(estiveram, ifi, pl, 3).
forma_de_estar(estivera, pmp, sg, 1).   forma_de_estar(estivera, pmp, sg, 3).
forma_de_estar(estarei, fti, sg, 1).    forma_de_estar(estarás, fti, sg, 2).
forma_de_estar(estará, fti, sg, 3).     forma_de_estar(estaremos, fti, pl, 1).
forma_de_estar(estarão, fti, pl, 3).
forma_de_estar(estaria, cni, sg, 1).    forma_de_estar(estaria, cni, sg, 3).
forma_de_estar(estarias, cni, sg, 2).   forma_de_estar(estaríamos, cni, pl, 1).
forma_de_estar(estariam, cni, pl, 3).
forma_de_estar(esteja, prs, sg, 1).     forma_de_estar(esteja, prs, sg, 3).
forma_de_estar(estejas, prs, sg, 2).    forma_de_estar(estejamos, prs, pl, 1).
forma_de_estar(estejam, prs, pl, 3).
forma_de_estar(estivesse, pis, sg, 1).  forma_de_estar(estivesse, pis, sg, 3).
forma_de_estar(estivéssemos, pis, pl, 1). forma_de_estar(estivessem, pis, pl, 3).
forma_de_estar(estiver, fts, sg, 1).    forma_de_estar(estiver, fts, sg, 3).
forma_de_estar(estivermos, fts, pl, 1). forma_de_estar(estiverem, fts, pl, 3).
forma_de_estar(estar, inf, _, _).       forma_de_estar(estando, ger, _, _).

% tornar-se com o pronome depois do verbo: a consulta perde o hífen, e
% "tornou-se" chega como uma palavra só, "tornouse".

forma_de_tornar_se(tornome, pri, sg, 1).     forma_de_tornar_se(tornase, pri, sg, 3).
forma_de_tornar_se(tornamonos, pri, pl, 1).  forma_de_tornar_se(tornamse, pri, pl, 3).
forma_de_tornar_se(torneime, ifi, sg, 1).    forma_de_tornar_se(tornouse, ifi, sg, 3).
forma_de_tornar_se(tornamonos, ifi, pl, 1).  forma_de_tornar_se(tornaramse, ifi, pl, 3).
forma_de_tornar_se(tornavase, pii, sg, 3).   forma_de_tornar_se(tornavamse, pii, pl, 3).
forma_de_tornar_se(tornarse, inf, _, _).

participio_de_ligacao(sido, ser, m, sg).
participio_de_ligacao(estado, estar, m, sg).

% ---------------------------------------------------------------------
% Advérbios frequentes: adverbio(Forma, Categoria). preadv é o advérbio
% de grau, que modifica um adjetivo ou outro advérbio ("muito alto").
% ---------------------------------------------------------------------

adverbio(não, adv).     adverbio(sim, adv).      adverbio(já, adv).
adverbio(sempre, adv).  adverbio(nunca, adv).    adverbio(jamais, adv).
adverbio(também, adv).  adverbio(ainda, adv).    adverbio(só, adv).
adverbio(somente, adv). adverbio(apenas, adv).   adverbio(hoje, adv).
adverbio(ontem, adv).   adverbio(amanhã, adv).   adverbio(agora, adv).
adverbio(aqui, adv).    adverbio(ali, adv).      adverbio(lá, adv).
adverbio(cá, adv).      adverbio(aí, adv).       adverbio(cedo, adv).
adverbio(tarde, adv).   adverbio(depois, adv).   adverbio(antes, adv).
adverbio(logo, adv).    adverbio(quase, adv).    adverbio(talvez, adv).
adverbio(assim, adv).   adverbio(então, adv).    adverbio(longe, adv).
adverbio(perto, adv).   adverbio(dentro, adv).   adverbio(fora, adv).
adverbio(atrás, adv).   adverbio(demais, adv).
adverbio(bem, adv).     adverbio(bem, preadv).
adverbio(mal, adv).
adverbio(muito, adv).   adverbio(muito, preadv).
adverbio(pouco, adv).   adverbio(pouco, preadv).
adverbio(mais, adv).    adverbio(mais, preadv).
adverbio(menos, adv).   adverbio(menos, preadv).
adverbio(bastante, adv). adverbio(bastante, preadv).
adverbio(tão, preadv).  adverbio(meio, preadv).

% Formas deste léxico que também são substantivos.
substantivo_homografo(tarde, tarde, f, sg).
substantivo_homografo(era, era, f, sg).
substantivo_homografo(ser, ser, m, sg).
substantivo_homografo(estado, estado, m, sg).
substantivo_homografo(meio, meio, m, sg).

% Cômodo (o aposento) falta ao analisador, que só conhece o adjetivo.
nome_do_lexico(cômodo, cômodo, m, sg).
nome_do_lexico(cômodos, cômodo, m, pl).
% "nado" (a natação: "atravessou o rio a nado") falta ao analisador, que
% só conhece o adjetivo e o verbo; o verbo vem em outra_leitura/4.
nome_do_lexico(nado, nado, m, sg).
% O ala, o jogador que atua pelo lado do campo ou da quadra, falta ao
% analisador, que só conhece o nome feminino ("a ala do prédio").
nome_do_lexico(ala, ala, f, sg).
nome_do_lexico(ala, ala, m, sg).
nome_do_lexico(alas, ala, f, pl).
nome_do_lexico(alas, ala, m, pl).
% O plural da moeda ("dois milhões de reais") falta ao analisador, que
% só conhece o do adjetivo; o adjetivo vem em outra_leitura/4.
nome_do_lexico(reais, real, m, pl).

% ---------------------------------------------------------------------
% Outras leituras das formas deste léxico. O analisador morfológico não
% é consultado para uma forma daqui, e estas são as suas leituras de
% outras classes que a gramática usa: o verbo de "ele sua", "ela nada",
% "que ele entre", "eu consigo" e "o ônibus para aqui" (esta, de parar,
% o analisador não traz); o pronome de "quero outro", "não vi
% nenhum"; o advérbio de "até quando", "trabalhou tanto", "sou contra";
% o nome de "o pelo", "um pouco", "o bem e o mal"; o adjetivo de "são e
% salvo". As leituras que só repetiriam o que outra regra já lê (o
% possessivo depois de "ser", o plural de "outros" sem nome) ou que
% dariam à frase uma análise que ninguém faz ("demais" adjetivo em
% "trabalham demais") ficam de fora; "muito bem" e "mais tarde" não são
% SNs (nucleo_possivel/6, em sn_comum.pl).
% ---------------------------------------------------------------------

outra_leitura(sua, suar, v, t(_, sg, 3, pri)).
outra_leitura(sua, suar, v, t(_, sg, 2, imp)).
outra_leitura(suas, suar, v, t(_, sg, 2, pri)).
outra_leitura(nada, nadar, v, t(_, sg, 3, pri)).
outra_leitura(nado, nadar, v, t(_, sg, 1, pri)).
outra_leitura(nada, nadar, v, t(_, sg, 2, imp)).
outra_leitura(entre, entrar, v, t(_, sg, P, prs)) :- member(P, [1, 3]).
outra_leitura(entre, entrar, v, t(_, sg, 3, imp)).
outra_leitura(sobre, sobrar, v, t(_, sg, P, prs)) :- member(P, [1, 3]).
outra_leitura(sobre, sobrar, v, t(_, sg, 3, imp)).
outra_leitura(consigo, conseguir, v, t(_, sg, 1, pri)).
outra_leitura(para, parar, v, t(_, sg, 3, pri)).
outra_leitura(para, parar, v, t(_, sg, 2, imp)).
outra_leitura(cedo, ceder, v, t(_, sg, 1, pri)).
outra_leitura(outro, outro, pro, t(m, sg, 3, _)).
outra_leitura(outra, outro, pro, t(f, sg, 3, sem_artigo)).
outra_leitura(nenhum, nenhum, pro, t(m, sg, 3, _)).
outra_leitura(nenhuma, nenhum, pro, t(f, sg, 3, sem_artigo)).
outra_leitura(quando, quando, adv, t(_, _, _, _)).
outra_leitura(tanto, tanto, adv, t(_, _, _, _)).
outra_leitura(pelo, pelo, n, t(m, sg, _, _)).
outra_leitura(pelos, pelo, n, t(m, pl, _, _)).
outra_leitura(meia, meia, n, t(f, sg, _, _)).
outra_leitura(bem, bem, n, t(m, sg, _, _)).
outra_leitura(mal, mal, n, t(m, sg, _, _)).
outra_leitura(pouco, pouco, n, t(m, sg, _, _)).
outra_leitura(são, são, adj, t(m, sg, _, _)).
outra_leitura(estáveis, estável, adj, t(_, pl, _, _)).
outra_leitura(reais, real, adj, t(_, pl, _, _)).
outra_leitura(contra, contra, adv, t(_, _, _, _)).

conjuncao(e, cnjcoo).   conjuncao(ou, cnjcoo).   conjuncao(mas, cnjcoo).
conjuncao(que, cnjsub). conjuncao(se, cnjsub).   conjuncao(porque, cnjsub).
conjuncao(quando, cnjsub).
% "aliás", que o analisador só conhece como nome próprio, é um conectivo
% como "porém" (forma_de_conectivo/1, em s.pl).
conjuncao(aliás, cnjadv).

% =====================================================================
% ACESSO ÀS PALAVRAS
%
% palavra(Forma, Lema, Categoria, Tracos): uma leitura da forma. O
% léxico próprio tem a precedência; uma palavra que o analisador não
% conhece (desconhecida/1) recebe os palpites desta gramática (o go.exe
% não propõe nenhum); as outras, os fatos morfo/4.
% =====================================================================

palavra(Forma, Lema, Categoria, Tracos) :-
    (   atom(Forma)
    ->  (   forma_lida(Forma) -> true ; le_forma(Forma) ),
        leitura_da_frase(Forma, Categoria, Lema, Tracos)
    ;   leitura(Forma, Lema, Categoria, Tracos)
    ).

leitura(Forma, Lema, Categoria, Tracos) :-
    (   lexico(Forma, _, _, _)
    ->  lexico(Forma, Lema, Categoria, Tracos)
    ;   desconhecida(Forma)
    ->  \+ so_da_locucao(Forma),
        palpite(Forma, Lema, Categoria, Tracos)
    ;   morfo(Forma, Lema, Categoria, Tracos),
        \+ segunda_do_plural_de_um_nome(Forma, Categoria, Tracos),
        \+ leitura_errada(Forma, Lema, Categoria)
    ;   futuro_do_subjuntivo_em_falta(Forma, Lema, Categoria, Tracos)
    ;   participio_curto(Forma, Lema, Genero, Numero),
        Categoria = adj,
        Tracos = t(Genero, Numero, _, _)
    ;   nome_em_falta(Forma, Lema, Genero, Numero),
        Categoria = n,
        Tracos = t(Genero, Numero, _, _)
    ;   adjetivo_em_falta(Forma, Lema, Genero, Numero),
        Categoria = adj,
        Tracos = t(Genero, Numero, _, _)
    ).

% "apesar", que o dicionário não traz, só existe na locução "apesar de"
% (sp.pl): não recebe palpites de nome nem de verbo, que fariam de
% "apesar de o governo negar" um SN ou um SV.
so_da_locucao(apesar).

% Leituras que o dicionário dá e que a língua não tem: o mais-que-perfeito
% de "ver" é "vira", e "vera" é só o nome ("vera lúcia barbosa falou" não
% abre com um verbo).
leitura_errada(vera, ver, v).

% A segunda pessoa do plural do verbo (a de "vós"), que o português do
% Brasil não usa, não é lida numa forma que também é nome ou adjetivo:
% "policiais" (de policiar) seria uma oração sem sujeito em "policiais e
% ladrões trocaram tiros".
segunda_do_plural_de_um_nome(Forma, v, t(_, Numero, Pessoa, _)) :-
    Numero == pl,
    Pessoa == 2,
    (   morfo(Forma, _, n, _)
    ;   morfo(Forma, _, adj, _)
    ), !.

% Particípios curtos que o analisador só conhece como formas de outros
% tempos ("expulso", presente de expulsar): são também o adjetivo, como
% "preso" ("ele foi expulso", "a proposta foi aceita", "a obra foi
% entregue").
participio_curto(expulso, expulso, m, sg).   participio_curto(expulsa, expulso, f, sg).
participio_curto(expulsos, expulso, m, pl).  participio_curto(expulsas, expulso, f, pl).
participio_curto(aceito, aceito, m, sg).     participio_curto(aceita, aceito, f, sg).
participio_curto(aceitos, aceito, m, pl).    participio_curto(aceitas, aceito, f, pl).
participio_curto(entregue, entregue, _, sg). participio_curto(entregues, entregue, _, pl).

% Nomes frequentes no jornal que o analisador só conhece como formas de
% verbo ("o parecer do relator", "o envio de tropas", "o repasse de
% verbas", "um recorte da entrevista"): as leituras do verbo ficam, e o
% nome junta-se a elas.
nome_em_falta(parecer, parecer, m, sg).   nome_em_falta(pareceres, parecer, m, pl).
nome_em_falta(envio, envio, m, sg).       nome_em_falta(envios, envio, m, pl).
nome_em_falta(repasse, repasse, m, sg).   nome_em_falta(repasses, repasse, m, pl).
nome_em_falta(recorte, recorte, m, sg).   nome_em_falta(recortes, recorte, m, pl).

% "tucano", do partido, que o analisador só conhece como o nome da ave:
% "o candidato tucano", "a bancada tucana" (o nome fica: "os tucanos").
adjetivo_em_falta(tucano, tucano, m, sg).   adjetivo_em_falta(tucana, tucano, f, sg).
adjetivo_em_falta(tucanos, tucano, m, pl).  adjetivo_em_falta(tucanas, tucano, f, pl).

% Uma análise procura as mesmas palavras centenas de vezes, a cada
% alternativa que tenta: as leituras de cada forma são calculadas uma vez
% por frase, na ordem de leitura/4, e guardadas como fatos
% leitura_da_frase(Forma, Categoria, Lema, Tracos), que a indexação do
% Prolog acha pela forma e pela categoria e copia a cada uso (uma análise
% não liga as variáveis da leitura guardada). Os fatos ficam no
% retrocesso; s/3 os apaga no início de cada frase (esquece_leituras/0),
% pois os fatos morfo/4 e desconhecida/1 são os da frase.
:- dynamic forma_lida/1.
:- dynamic leitura_da_frase/4.

le_forma(Forma) :-
    forall(leitura(Forma, Lema, Categoria, Tracos),
           assertz(leitura_da_frase(Forma, Categoria, Lema, Tracos))),
    assertz(forma_lida(Forma)).

esquece_leituras :-
    retractall(forma_lida(_)),
    retractall(leitura_da_frase(_, _, _, _)).

% palavras_completas(Palavras): o fim da lista de palavras já veio (não é
% uma frase incompleta, cujo fim, ainda por vir, o diagnóstico espera).
palavras_completas(Palavras) :-
    '$skip_list'(_, Palavras, Fim),
    Fim == [].

% alguma_adiante(Formas): uma das formas vem adiante nas palavras, sem
% consumi-las. Serve para não tentar em vão uma construção que precisa
% de uma palavra que não está na frase (a conjunção de uma lista, o
% "depois" de "um ano depois"). O fim da lista de palavras pode ainda
% estar por vir (uma frase incompleta): então a forma pode estar nele.
alguma_adiante(Formas, Palavras, Palavras) :-
    alguma_em(Palavras, Formas).

alguma_em(Palavras, _) :-
    var(Palavras), !.
alguma_em([Palavra|Palavras], Formas) :-
    (   memberchk(Palavra, Formas)
    ->  true
    ;   alguma_em(Palavras, Formas)
    ).

% palpite(Forma, Lema, Categoria, Tracos): leituras prováveis de uma
% palavra que nenhum dicionário conhece. Nos textos, quase todas são
% nomes próprios e siglas (a consulta chega em minúsculas: "zanetti",
% "pcx"); as outras, palavras comuns que o dicionário não traz. Pela
% terminação, ela pode ser:
%   - advérbio, em -mente;
%   - verbo, nas terminações regulares das conjugações (o lema é a
%     própria forma), salvo em -nte;
%   - nome comum, salvo nas terminações que só um verbo tem (-ando,
%     -ou...) e nas que só os adjetivos e os particípios têm (-ado,
%     -oso, -vel...), com o número que a terminação sugere e qualquer
%     gênero ("o guarda-chuva");
%   - adjetivo, nas terminações dos adjetivos (-ado, -oso, -vel,
%     -ante, -eiro...) e nas que mostram o gênero (-o, -a, -os, -as:
%     "aflita"): "zanetti" e "pcx" não são adjetivos;
%   - nome próprio (np), no singular e de qualquer gênero, salvo nas
%     terminações dos adjetivos, nas do plural (-os, -as) e nas que só
%     um verbo tem (um sobrenome escocês ou irlandês, em mc-, é nome
%     próprio qualquer que seja a terminação: "mcdougal"): é a leitura
%     que o SN usa depois de outro nome ("o técnico zanetti", e também "o deputado pavlenko": logo depois do
%     nome, uma palavra desconhecida que pode ser nome próprio não é
%     lida como adjetivo, ver sn_comum.pl) e onde o nome comum teria
%     outro número ("o mendes", se "mendes" fosse desconhecida).
% O contexto escolhe entre as leituras.
% As terminações de uma forma são olhadas uma vez (leitura/4 pede todas
% as leituras, com os traços em aberto): se é um advérbio em -mente, se
% tem uma terminação que só um verbo tem, a do adjetivo e as do verbo.
palpite(Forma, Lema, Categoria, Tracos) :-
    (   termina(Forma, mente)
    ->  Fim = mente
    ;   terminacao_so_de_verbo(Forma)
    ->  Fim = de_verbo
    ;   terminacao_de_adjetivo(Forma, Genero, Numero)
    ->  Fim = de_adjetivo(Genero, Numero)
    ;   Fim = outra
    ),
    palpite(Fim, Forma, Lema, Categoria, Tracos).

palpite(mente, Forma, Forma, adv, t(_, _, _, _)).
palpite(Fim, Forma, Forma, n, t(_, Numero, _, _)) :-
    sem_mente_nem_verbo(Fim),
    \+ terminacao_so_de_adjetivo(Forma),
    numero_pela_terminacao(Forma, Numero).
palpite(Fim, Forma, Forma, adj, t(Genero, Numero, _, _)) :-
    sem_mente_nem_verbo(Fim),
    (   Fim = de_adjetivo(Genero, Numero)
    ->  true
    ;   genero_pela_vogal(Forma, Genero, Numero)
    ).
palpite(Fim, Forma, Forma, np, t(_, sg, _, _)) :-
    sem_mente_nem_verbo(Fim),
    (   sub_atom(Forma, 0, _, _, mc)
    ->  true
    ;   Fim == outra,
        \+ genero_pela_vogal(Forma, _, pl)
    ).
palpite(_, Forma, Forma, v, t(Genero, Numero, Pessoa, Tempo)) :-
    \+ terminacao_de_adjetivo_em_nte(Forma),
    findall(Fim, ( between(1, 6, Letras),
                   sub_atom(Forma, Antes, Letras, 0, Fim),
                   Antes >= 2 ), Fins),
    (   terminacao_de_participio(Forma) -> Participio = sim ; Participio = nao ),
    verbo_pela_terminacao(Fim, Tempo, Numero, Pessoa),
    memberchk(Fim, Fins),                  % termina(Forma, Fim)
    \+ ( Tempo \== pp, Participio == sim ),
    genero_do_participio(Tempo, Fim, Genero).

% "perturbante", "fulgurantes": -nte é a terminação dos adjetivos e dos
% nomes que vêm de um verbo, não a de uma forma dele que o dicionário
% não conheça.
terminacao_de_adjetivo_em_nte(Forma) :-
    member(Fim, [ante, antes, ente, entes, inte, intes]),
    termina(Forma, Fim), !.

sem_mente_nem_verbo(Fim) :-
    Fim \== mente,
    Fim \== de_verbo.

% "machucado", "ferida": a terminação do particípio não é lida como a de
% um presente ("eu machucado").
terminacao_de_participio(Forma) :-
    member(Fim, [ado, ada, ido, ida]),
    termina(Forma, Fim), !.

terminacao_so_de_verbo(Forma) :-
    member(Fim, [ando, endo, indo, ou, iu, aram, eram, iram, avam, iam,
                 ávamos, íamos]),
    termina(Forma, Fim), !.

terminacao_so_de_adjetivo(Forma) :-
    member(Fim, [ado, ada, ados, adas, ido, ida, idos, idas, oso, osa, osos,
                 osas, vel, veis, udo, uda, udos, udas]),
    termina(Forma, Fim), !.

% terminacao_de_adjetivo(Forma, Genero, Numero): as terminações dos
% adjetivos e dos particípios, com o gênero e o número que dão.
terminacao_de_adjetivo(Forma, Genero, Numero) :-
    sufixo_de_adjetivo(Masculino, Feminino),
    member(Fim-Genero, [Masculino-m, Feminino-f]),
    Fim \== '',
    (   termina(Forma, Fim), Numero = sg
    ;   atom_concat(Fim, s, Plural), termina(Forma, Plural), Numero = pl
    ), !.
terminacao_de_adjetivo(Forma, _, Numero) :-
    member(Singular-Plural, [vel-veis, al-ais, ense-enses, ante-antes,
                             ente-entes, ista-istas, ês-eses, il-'']),
    (   termina(Forma, Singular), Numero = sg
    ;   Plural \== '', termina(Forma, Plural), Numero = pl
    ), !.

genero_pela_vogal(Forma, Genero, Numero) :-
    member(Fim-Genero-Numero, [o-m-sg, a-f-sg, os-m-pl, as-f-pl]),
    termina(Forma, Fim), !.

sufixo_de_adjetivo(ado, ada).   sufixo_de_adjetivo(ido, ida).
sufixo_de_adjetivo(oso, osa).   sufixo_de_adjetivo(ico, ica).
sufixo_de_adjetivo(ivo, iva).   sufixo_de_adjetivo(udo, uda).
sufixo_de_adjetivo(ento, enta). sufixo_de_adjetivo(ano, ana).
sufixo_de_adjetivo(ino, ina).   sufixo_de_adjetivo(eiro, eira).
sufixo_de_adjetivo(ório, ória). sufixo_de_adjetivo(ário, ária).
sufixo_de_adjetivo(ênio, ênia). sufixo_de_adjetivo(ônio, ônia).
sufixo_de_adjetivo(esco, esca). sufixo_de_adjetivo(onho, onha).

% O particípio concorda como um adjetivo: "a sala foi limpada".
genero_do_participio(pp, Fim, Genero) :- !,
    sufixo_de_adjetivo(Masculino, Feminino),
    (   atom_concat(Masculino, _, Fim) -> Genero = m
    ;   atom_concat(Feminino, _, Fim) -> Genero = f
    ), !.
genero_do_participio(_, _, _).

numero_pela_terminacao(Forma, Numero) :-
    (   ( termina(Forma, us) ; termina(Forma, is) ; termina(Forma, ês) )
    ->  true
    ;   termina(Forma, s)
    ->  Numero = pl
    ;   Numero = sg
    ).

% verbo_pela_terminacao(Fim, Tempo, Numero, Pessoa)
verbo_pela_terminacao(o, pri, sg, 1).
verbo_pela_terminacao(a, pri, sg, 3).
verbo_pela_terminacao(e, pri, sg, 3).
verbo_pela_terminacao(amos, pri, pl, 1).
verbo_pela_terminacao(emos, pri, pl, 1).
verbo_pela_terminacao(imos, pri, pl, 1).
verbo_pela_terminacao(am, pri, pl, 3).
verbo_pela_terminacao(em, pri, pl, 3).
verbo_pela_terminacao(ei, ifi, sg, 1).
verbo_pela_terminacao(i, ifi, sg, 1).
verbo_pela_terminacao(ou, ifi, sg, 3).
verbo_pela_terminacao(eu, ifi, sg, 3).
verbo_pela_terminacao(iu, ifi, sg, 3).
verbo_pela_terminacao(amos, ifi, pl, 1).
verbo_pela_terminacao(emos, ifi, pl, 1).
verbo_pela_terminacao(imos, ifi, pl, 1).
verbo_pela_terminacao(aram, ifi, pl, 3).
verbo_pela_terminacao(eram, ifi, pl, 3).
verbo_pela_terminacao(iram, ifi, pl, 3).
verbo_pela_terminacao(ava, pii, sg, 3).
verbo_pela_terminacao(ia, pii, sg, 3).
verbo_pela_terminacao(avam, pii, pl, 3).
verbo_pela_terminacao(iam, pii, pl, 3).
verbo_pela_terminacao(ará, fti, sg, 3).
verbo_pela_terminacao(erá, fti, sg, 3).
verbo_pela_terminacao(irá, fti, sg, 3).
verbo_pela_terminacao(ar, fts, sg, 3).
verbo_pela_terminacao(er, fts, sg, 3).
verbo_pela_terminacao(ir, fts, sg, 3).
verbo_pela_terminacao(armos, fts, pl, 1).
verbo_pela_terminacao(ermos, fts, pl, 1).
verbo_pela_terminacao(irmos, fts, pl, 1).
verbo_pela_terminacao(arem, fts, pl, 3).
verbo_pela_terminacao(erem, fts, pl, 3).
verbo_pela_terminacao(irem, fts, pl, 3).
verbo_pela_terminacao(ar, inf, _, _).
verbo_pela_terminacao(er, inf, _, _).
verbo_pela_terminacao(ir, inf, _, _).
verbo_pela_terminacao(ando, ger, _, _).
verbo_pela_terminacao(endo, ger, _, _).
verbo_pela_terminacao(indo, ger, _, _).
verbo_pela_terminacao(ado, pp, sg, _).
verbo_pela_terminacao(ido, pp, sg, _).
verbo_pela_terminacao(ada, pp, sg, _).
verbo_pela_terminacao(ida, pp, sg, _).
verbo_pela_terminacao(ados, pp, pl, _).
verbo_pela_terminacao(idos, pp, pl, _).
verbo_pela_terminacao(adas, pp, pl, _).
verbo_pela_terminacao(idas, pp, pl, _).

termina(Forma, Fim) :-
    sub_atom(Forma, Antes, _, 0, Fim),
    Antes >= 2.
