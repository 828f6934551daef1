% =====================================================================
% ORAÇÕES ADVERBIAIS
%
% Uma conjunção subordinativa e a oração que ela introduz formam um
% constituinte oracao_adverbial, no começo da oração principal (antes
% do sujeito) ou no fim (depois do SV):
%
%   oracao_adverbial(conj(quando), s(...))
%
%   "quando cheguei ela dormia"
%       -> s,[oracao_adverbial,[conj,[quando] s,[sv,[v,[cheguei]]]] sn,[pro,[ela]] sv,[v,[dormia]]]
%   "ela saiu porque estava cansada"
%       -> s,[sn,[pro,[ela]] sv,[v,[saiu]] oracao_adverbial,[conj,[porque] s,[sv,[vl,[estava] sadj,[adj,[cansada]]]]]]
%
% Cada conjunção pede os seus modos: "embora" e "para que" o
% subjuntivo ("embora estivesse doente", não "embora estava"); "quando",
% "se", "assim que" também o futuro do subjuntivo ("quando você
% chegar"); "porque" e "como" o indicativo. A oração subordinada passa
% ao SV, em vez de com_sujeito ou sem_sujeito, o termo
% tempos(Presenca, Tempos): o verbo finito tem um dos Tempos
% (finito_permitido/2). "como" causal só abre a frase ("como estava
% frio, ficamos em casa").
% =====================================================================

oracao_adverbial(oracao_adverbial(Conjuncao, Oracao), Lugar) -->
    conjuncao_adverbial(Palavras, Tempos, Lugares),
    { memberchk(Lugar, Lugares),
      Conjuncao =.. [conj|Palavras] },
    oracao_subordinada(Oracao, Tempos),
    { \+ citacao_lida_com_objeto(Palavras, Oracao) }.
% A fonte de uma informação: "segundo", "conforme" ou "como" e um verbo
% de dizer com o sujeito depois dele ("segundo informou a polícia",
% "como disse o ministro") ->
% oracao_adverbial,[conj,[segundo] s,[sv,[v,[informou]] sn,[det,[a] n,[polícia]]]].
oracao_adverbial(oracao_adverbial(conj(Conjuncao), s(SV, SN)), _) -->
    [Conjuncao],
    { memberchk(Conjuncao, [segundo, conforme, como]) },
    sv(SV, Concordancia, com_sujeito),
    { verbo_de_citacao(SV) },
    sn(SN, Concordancia, sujeito),
    { \+ sp_de_outra_preposicao_no_nome(SN) }.

% A condição ou o tempo sem o verbo, com um adjetivo de possibilidade ou
% de necessidade, impessoal: "ele volta se necessário", "a reunião será
% adiada quando possível", "caso necessário a polícia será chamada" ->
% oracao_adverbial,[conj,[caso] sadj,[adj,[necessário]]]. Entre os
% adjuntos do SV, ela vem antes de outro ("venceria se possível de forma
% arrasadora", em adjuntos_lidos//2).
oracao_adverbial(Oracao, _) -->
    condicao_sem_verbo(Oracao).

condicao_sem_verbo(oracao_adverbial(Conjuncao, sadj(adj(Forma)))) -->
    conjuncao_sem_verbo(Conjuncao0),
    conjuncao_inteira(Conjuncao0, Conjuncao),
    [Forma],
    { once(( palavra(Forma, Lema, adj, t(m, sg, _, _)),
             adjetivo_da_condicao(Lema) )) }.

conjuncao_sem_verbo(conj(Forma)) -->
    [Forma],
    { conjuncao_da_condicao(Forma) }.

conjuncao_da_condicao(se).
conjuncao_da_condicao(quando).
conjuncao_da_condicao(caso).
conjuncao_da_condicao(sempre).

% "sempre" só com "que".
conjuncao_inteira(conj(sempre), conj(sempre, que)) --> !,
    [que].
conjuncao_inteira(Conjuncao, Conjuncao) -->
    [].

% ("preciso" fica de fora: "se preciso" é também o verbo.)
adjetivo_da_condicao(Lema) :-
    memberchk(Lema, [possível, necessário, viável, conveniente,
                     oportuno, cabível, indispensável, imprescindível,
                     recomendável, aconselhável]).

% Depois de "segundo", "conforme" e "como", um verbo de dizer seguido de
% um SN tem o sujeito depois de si, não o objeto.
citacao_lida_com_objeto([Conjuncao], s(SV)) :-
    memberchk(Conjuncao, [segundo, conforme, como]),
    SV =.. [sv|Filhas],
    last(Filhas, SN),
    functor(SN, sn, _),
    verbo_de_dizer_em(SV).

% A oração subordinada: sujeito (ou nenhum) e SV, sem adjuntos no começo
% e sem outra oração adverbial no fim.
oracao_subordinada(S, Tempos) -->
    sujeito(Sujeito, Concordancia, Presenca),
    sv(SV, Concordancia, tempos(Presenca, Tempos)),
    { append(Sujeito, [SV], Filhas),
      S =.. [s|Filhas] }.
% O sujeito depois de um verbo sem objeto, como na principal: "o juiz
% adiou a decisão porque faltavam provas" -> s,[sv,[v,[faltavam]] sn,[n,[provas]]].
% Não um pronome pessoal nem depois de um verbo sem sujeito: em "se
% chover eu fico em casa", "eu" é o sujeito da principal.
oracao_subordinada(s(SV, SN), Tempos) -->
    sv(SV, Concordancia, tempos(com_sujeito, Tempos)),
    { sujeito_depois_possivel(SV, Verbo0),
      \+ ( Verbo0 = v(Forma), palavra(Forma, Lema, v, _),
           verbo_sem_sujeito(Lema) ),
      verbo_da_passiva(SV, Verbo0, Verbo) },
    sujeito_depois_do_sv(Verbo, SN, Concordancia),
    { \+ ( SN = sn(pro(Pronome)),
           palavra(Pronome, _, pro, t(_, _, _, reto)) ) }.

verbo_sem_sujeito(Lema) :-
    memberchk(Lema, [chover, nevar, trovejar, ventar, garoar, relampejar]).

% conjuncao_adverbial(Palavras, Tempos, Lugares): as palavras da
% conjunção, os tempos que o verbo da oração pode ter, e onde ela cabe
% (inicio: antes da principal; fim: depois dela).
% Só as conjunções que começam pela palavra seguinte são tentadas.
conjuncao_adverbial(Palavras, Tempos, Lugares) -->
    primeira_da_conjuncao(Palavras),
    { conjuncao_subordinativa(Palavras, Modo, Lugares) },
    palavras_da_conjuncao(Palavras),
    { tempos_do_modo(Modo, Tempos) }.

% Uma conjunção de várias palavras que começa como um SP ("à medida
% que", "de modo que", "desde que", "ao passo que") não é lida como SP.
locucao_conjuntiva -->
    primeira_da_conjuncao(Palavras),
    { Palavras = [_, _|_],
      conjuncao_subordinativa(Palavras, _, _) },
    palavras_da_conjuncao(Palavras), !.

primeira_da_conjuncao([Primeira|_], Palavras, Palavras) :-
    Palavras = [Primeira|_].

% As palavras uma a uma (uma lista como corpo seria uma chamada que só se
% conhece durante a análise, que o go.exe não deixa a gramática fazer).
palavras_da_conjuncao([]) -->
    [].
palavras_da_conjuncao([Palavra|Palavras]) -->
    [Palavra],
    palavras_da_conjuncao(Palavras).

conjuncao_subordinativa([quando], temporal, [inicio, fim]).
conjuncao_subordinativa([enquanto], temporal, [inicio, fim]).
conjuncao_subordinativa([depois, que], temporal, [inicio, fim]).
conjuncao_subordinativa([assim, que], temporal, [inicio, fim]).
conjuncao_subordinativa([logo, que], temporal, [inicio, fim]).
conjuncao_subordinativa([sempre, que], temporal, [inicio, fim]).
conjuncao_subordinativa([se], condicional, [inicio, fim]).
conjuncao_subordinativa([porque], indicativo, [inicio, fim]).
conjuncao_subordinativa([já, que], indicativo, [inicio, fim]).
conjuncao_subordinativa([como], indicativo, [inicio]).
conjuncao_subordinativa([embora], subjuntivo, [inicio, fim]).
conjuncao_subordinativa([ainda, que], subjuntivo, [inicio, fim]).
conjuncao_subordinativa([mesmo, que], subjuntivo, [inicio, fim]).
conjuncao_subordinativa([para, que], subjuntivo, [inicio, fim]).
conjuncao_subordinativa([antes, que], subjuntivo, [inicio, fim]).
conjuncao_subordinativa([caso], subjuntivo, [inicio, fim]).
conjuncao_subordinativa([sem, que], subjuntivo, [fim]).
conjuncao_subordinativa([até, que], ate_que, [fim]).
conjuncao_subordinativa([à, medida, que], temporal, [inicio, fim]).
conjuncao_subordinativa([tão, logo], temporal, [inicio, fim]).
conjuncao_subordinativa([desde, que], desde_que, [inicio, fim]).
conjuncao_subordinativa([pois], indicativo, [fim]).
% A razão que se acrescenta: "a proposta não passou tanto mais que a
% oposição votou contra", "até porque o plantel está completo".
conjuncao_subordinativa([tanto, mais, que], indicativo, [fim]).
conjuncao_subordinativa([até, porque], indicativo, [fim]).
conjuncao_subordinativa([uma, vez, que], indicativo, [inicio, fim]).
conjuncao_subordinativa([visto, que], indicativo, [inicio, fim]).
conjuncao_subordinativa([ao, passo, que], indicativo, [fim]).
conjuncao_subordinativa([conforme], temporal, [inicio, fim]).
% "tal como", "tal qual": o modo, como "conforme" ("o time jogou tal como
% o técnico pediu").
conjuncao_subordinativa([tal, como], temporal, [inicio, fim]).
conjuncao_subordinativa([tal, qual], temporal, [inicio, fim]).
conjuncao_subordinativa([a, não, ser, que], subjuntivo, [inicio, fim]).
conjuncao_subordinativa([a, menos, que], subjuntivo, [inicio, fim]).
conjuncao_subordinativa([contanto, que], subjuntivo, [inicio, fim]).
conjuncao_subordinativa([a, fim, de, que], subjuntivo, [inicio, fim]).
conjuncao_subordinativa([de, modo, que], consecutivo, [fim]).
conjuncao_subordinativa([de, forma, que], consecutivo, [fim]).
conjuncao_subordinativa([de, maneira, que], consecutivo, [fim]).
% "sendo que" acrescenta um dado ao que a oração diz: "demitiu dez
% funcionários sendo que dois eram diretores".
conjuncao_subordinativa([sendo, que], indicativo, [fim]).

% Antes de "como" ou "qual", "tal" é o começo da conjunção, não um
% adjetivo nem um advérbio soltos ("jogou tal como o técnico pediu").
tal_da_conjuncao(tal) -->
    [Seguinte],
    { memberchk(Seguinte, [como, qual]) }.

% Indicativo: pri, pii, ifi, pmp, fti, cni; subjuntivo: prs, pis, fts.
tempos_do_modo(indicativo, [pri, pii, ifi, pmp, fti, cni]).
% O tempo também no imperfeito do subjuntivo, o futuro visto do passado:
% "seriam presos tão logo chegassem", "quando fosse possível".
tempos_do_modo(temporal, [pri, pii, ifi, pmp, fti, fts, pis]).
tempos_do_modo(condicional, [pri, pii, ifi, pmp, fti, pis, fts]).
tempos_do_modo(subjuntivo, [prs, pis]).
tempos_do_modo(ate_que, [prs, pis, ifi]).
% "desde que": o tempo desde quando ("desde que assumiu o cargo") ou a
% condição ("desde que o time vença").
tempos_do_modo(desde_que, [pri, pii, ifi, pmp, prs, pis, fts]).
% "de modo que": a consequência ("choveu de modo que o jogo parou") ou o
% fim ("falou devagar de modo que todos entendessem").
tempos_do_modo(consecutivo, [pri, pii, ifi, pmp, fti, cni, prs, pis]).

% ---------------------------------------------------------------------
% O futuro do subjuntivo dos verbos regulares tem a forma do infinitivo
% ("quando eu chegar", "se chover"), e o analisador nem sempre o traz:
% uma forma de infinitivo sem a leitura fts recebe-a aqui, na primeira e
% na terceira pessoa do singular. As formas do plural ("chegarmos",
% "chegarem") o analisador conhece; para as palavras que ele não conhece
% há os palpites pela terminação (lexico.pl). Os verbos de futuro do
% subjuntivo irregular ("fizer", "disser", "for", "tiver", "puser") não o
% têm na forma do infinitivo: "não sei o que fazer" não é "o que fizer".
% ---------------------------------------------------------------------

futuro_do_subjuntivo_em_falta(Forma, Lema, v, t(_, sg, Pessoa, fts)) :-
    morfo(Forma, Lema, v, t(_, _, _, inf)),
    \+ morfo(Forma, Lema, v, t(_, _, _, fts)),
    \+ futuro_do_subjuntivo_irregular(Lema),
    member(Pessoa, [1, 3]).

% O futuro do subjuntivo sai do tema do pretérito ("fizeram" -> "fizer"):
% irregular onde esse tema não é o do infinitivo, no verbo simples e nos
% seus derivados ("desfazer", "manter", "compor", "prever", "convir").
futuro_do_subjuntivo_irregular(Lema) :-
    atom(Lema),
    tema_irregular(Base, Prefixos),
    atom_concat(Prefixo, Base, Lema),
    memberchk(Prefixo, Prefixos),
    !.

tema_irregular(fazer, ['', des, re, satis, contra, per, liques]).
tema_irregular(dizer, ['', des, contra, pre, ben, mal, ante]).
tema_irregular(trazer, ['']).
tema_irregular(ter, ['', man, con, ob, de, re, entre, a, abs, sus]).
tema_irregular('pôr', ['']).
tema_irregular(por, [com, pro, dis, im, ex, su, re, pres, sobre, contra,
                     de, o, trans, inter, pos, justa, entre, ante, pressu]).
tema_irregular(ver, ['', pre, re, ante, entre]).
tema_irregular(vir, ['', con, inter, pro, ad, sobre, re, pre, a, desa]).
tema_irregular(ir, ['']).
tema_irregular(ser, ['']).
tema_irregular(estar, ['']).
tema_irregular(haver, ['', re]).
tema_irregular(saber, ['']).
tema_irregular(caber, ['']).
tema_irregular(querer, ['', bem, mal]).
tema_irregular(poder, ['']).
tema_irregular(dar, ['']).

% ---------------------------------------------------------------------
% Gerúndio adjunto, depois do SV: "saiu correndo", "trabalha ouvindo
% música". Um SV no gerúndio, com o seu objeto e os seus adjuntos:
%
%   "ela saiu correndo" -> s,[sn,[pro,[ela]] sv,[v,[saiu]] sv,[v,[correndo]]]
%
% Logo depois de um verbo que rege gerúndio (estar, ficar, continuar,
% andar...), o gerúndio é o verbo principal da locução, não um adjunto.
% O pronome pegado ao gerúndio fica logo depois dele, como no verbo
% finito: "referindo-se ao caso" -> sv,[v,[referindo] pro,[se] sp,[...]];
% o acusativo é o objeto ("levando-o para casa").
% ---------------------------------------------------------------------

gerundio_adjunto(SV, Anterior) -->
    { \+ ( palavra(Anterior, Lema, v, _), auxiliar(Lema, ger) ) },
    verbo(Forma, Lema, t(_, _, _, ger)),
    { \+ copula(Lema),
      \+ participio_do_auxiliar(Anterior, Forma) },
    encliticos(ger, nenhum, Clitico, _, Pronome),
    depois_do_gerundio(Lema, Depois),
    { clitico_e_complementos(Clitico, pleno(Lema), Depois),
      append([[v(Forma)], Pronome, Depois], Filhas),
      SV =.. [sv|Filhas] }.

% "vindo" é gerúndio e particípio: depois de "ter" ou "haver", é o tempo
% composto ("tem vindo a crescer"), não um gerúndio adjunto.
participio_do_auxiliar(Anterior, Forma) :-
    palavra(Anterior, Auxiliar, v, _),
    auxiliar(Auxiliar, pp),
    palavra(Forma, _, v, t(_, _, _, pp)), !.

% O objeto e os adjuntos do gerúndio, ou o infinitivo que ele rege, lado
% a lado com ele: "procurando reverter a situação" ->
% sv,[v,[procurando] v,[reverter] sn,[det,[a] n,[situação]]].
depois_do_gerundio(Lema, Filhas) -->
    objeto_direto(Lema, Objeto, Depois),
    adjuntos(Depois, Adjuntos),
    { append(Objeto, Adjuntos, Filhas) }.
depois_do_gerundio(Lema, Filhas) -->
    { auxiliar(Lema, inf) },
    sv_infinitivo(Infinitivo),
    { Infinitivo =.. [sv|Filhas] }.
% A oração com "que" ou a pergunta com "se" que o verbo rege: "saiu
% pedindo que ninguém o seguisse" -> sv,[v,[pedindo] conj,[que] s,[...]],
% "evitando que os preços subam", "perguntando se havia feridos".
depois_do_gerundio(Lema, [conj(que), Oracao]) -->
    oracao_completiva(Lema, Oracao).
depois_do_gerundio(Lema, [conj(se), Oracao]) -->
    { verbo_de_pergunta_com_se(Lema) },
    [se],
    oracao(Oracao, tempos(_, [pri, pii, ifi, pmp, fti, cni, inf])).

% A última palavra de uma árvore.
ultima_palavra(Palavra, Palavra) :-
    atom(Palavra), !.
ultima_palavra(Arvore, Palavra) :-
    Arvore =.. [_|Filhas],
    last(Filhas, Ultima),
    ultima_palavra(Ultima, Palavra).

% ---------------------------------------------------------------------
% "ao" com um infinitivo diz quando: o artigo da contração fica com o
% infinitivo, que ele substantiva, como numa contração com um nome.
%
%   "ao chegar em casa" -> sp,[p,[a] sn,[det,[o] sv,[v,[chegar] sp,[...]]]]
%
% Um infinitivo sozinho que também é nome é o nome ("ao jantar").
% ---------------------------------------------------------------------

ao_infinitivo(sp(p(a), sn(det(o), SV))) -->
    [ao],
    sv_infinitivo(SV),
    { \+ ( SV = sv(v(Forma)), palavra(Forma, _, n, _) ) }.
