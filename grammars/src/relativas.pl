% =====================================================================
% ORAÇÕES RELATIVAS
%
% relativa(Filhas, Antecedente)//: depois do nome, nenhuma oração
% relativa ou uma, orel (oração relativa), que diz algo do nome; o SN a
% põe entre as suas filhas. Antecedente = c(Genero, Numero, Pessoa) do
% nome. A orel tem duas filhas: o sintagma relativo, que vem na frente
% (o pronome "que", um SP com "que", "quem", "o qual", "onde" ou
% "cujo", o advérbio "onde", um SN com "cujo"), e a oração, com a lacuna
% do lugar de onde o sintagma relativo saiu:
%   - sujeito: "o homem que chegou": o verbo concorda com o nome;
%   - objeto direto: "o livro que eu li": o verbo não tem o seu objeto
%     (lacuna/2, abaixo, leva a lacuna até lá); sem sujeito expresso, o
%     verbo não pode concordar com o nome, que então seria o sujeito
%     ("o livro que li");
%   - depois de uma preposição, ou com "onde": a oração tem tudo, e o SP
%     ou o advérbio é o adjunto ou o complemento que a ela falta.
%
%   "o livro que eu li"
%       -> sn,[det,[o] n,[livro] orel,[sn,[pro,[que]] s,[sn,[pro,[eu]] sv,[v,[li]]]]]
%   "a casa em que moro"
%       -> sn,[det,[a] n,[casa] orel,[sp,[p,[em] sn,[pro,[que]]] s,[sv,[v,[moro]]]]]
%   "o homem cujo filho chegou"
%       -> sn,[det,[o] n,[homem] orel,[sn,[det,[cujo] n,[filho]] s,[sv,[v,[chegou]]]]]
% =====================================================================

relativa([], _) -->
    [].
relativa([orel(Relativo, Oracao)], Antecedente) -->
    oracao_relativa(Relativo, Oracao, Antecedente).

% relativa(Filhas, Antecedente, nome(Determinantes, Nome))//: a relativa
% de um nome, que o SN lhe passa com os seus determinantes. Depois de um
% nome de tempo, "que" também é o quando da oração, que então tem tudo
% ("a primeira vez que isso acontece", "no dia que ele chegou" ->
% orel,[sn,[pro,[que]] s,[sn,[pro,[ele]] sv,[v,[chegou]]]]), só quando
% as mesmas palavras não formam a relativa de sujeito ou de objeto ("o
% ano que vem" tem o sujeito "que"). Um numeral, "um" ou um quantificador
% dizem quanto tempo, e o "que" depois deles é outro ("faz dois anos que
% ele saiu", "há muito tempo que ninguém vence", "uma vez que").
relativa(Filhas, Antecedente, _) -->
    relativa(Filhas, Antecedente).
relativa([orel(sn(pro(que)), Oracao)], Antecedente, nome(Determinantes, n(Forma)),
         S0, S) :-
    S0 = [que|S1],
    atom(Forma),
    \+ ( member(det(Determinante), Determinantes),
          quantidade_de_tempo(Determinante) ),
    once(( palavra(Forma, Lema, n, _), nome_do_quando(Lema) )),
    lendo_sem_lacuna(oracao(Oracao, tempos(_, [pri, pii, ifi, pmp, fti, cni,
                                               prs, pis, fts])), S1, S),
    \+ sujeito_no_fim(Oracao),
    \+ sujeito_de_fora_no_fim(Oracao, S),
    \+ oracao_relativa(sn(pro(que)), _, Antecedente, S0, S).

% Uma oração que acaba no sujeito depois do verbo: depois de um nome de
% tempo, o SN que vem depois do verbo é o da oração de fora ("toda vez
% que chove a cidade para").
sujeito_no_fim(Oracao) :-
    Oracao =.. [s|Filhas],
    append(_, [SV, SN], Filhas),
    functor(SV, sv, _),
    functor(SN, sn, _), !.

quantidade_de_tempo(Determinante) :-
    memberchk(Determinante, [um, uma, muito, muita, muitos, muitas, pouco, pouca,
                             poucos, poucas, bastante, bastantes, algum, alguma,
                             alguns, algumas, tanto, tanta, tantos, tantas,
                             quanto, quanta, quantos, quantas, vários, várias,
                             mais, menos]), !.
quantidade_de_tempo(Determinante) :-
    palavra(Determinante, _, det, t(_, _, _, num)), !.
quantidade_de_tempo(Determinante) :-
    palavra(Determinante, _, num, _), !.

% Um SN no fim da oração, logo antes de um verbo, é o sujeito desse verbo,
% da oração de fora: "no mês que o plano começou a inflação caiu" não tem
% o objeto "a inflação".
sujeito_de_fora_no_fim(Oracao, [Palavra|_]) :-
    Oracao =.. [s|Filhas],
    last(Filhas, SV),
    functor(SV, sv, _),
    SV =.. [_|DoSV],
    last(DoSV, SN),
    functor(SN, sn, _),
    nucleo_do_sintagma(SN, Nucleo),
    Nucleo =.. [_, Forma],
    palavra(Forma, _, _, t(_, Numero, _, _)),
    palavra(Palavra, Lema, v, t(_, Numero, 3, _)),
    \+ verbo_sem_sujeito(Lema), !.

% Os nomes de tempo que levam a relativa com "que" por quando.
nome_do_quando(Lema) :-
    memberchk(Lema, [vez, dia, semana, mês, ano, noite, manhã, tarde, hora,
                     momento, época, tempo, instante, período, ocasião,
                     data, década, século, minuto, madrugada]).

% "que" sujeito: o verbo concorda com o nome.
oracao_relativa(sn(pro(que)), s(SV), Antecedente) -->
    [que],
    { tempos_da_relativa(Tempos) },
    lendo_sem_lacuna(sv(SV, Antecedente, Tempos)).
% "que" sujeito depois de um SP ou de um SN de tempo, adjuntos da
% relativa: "uma empresa que no futuro invista no clube" ->
% orel,[sn,[pro,[que]] s,[sp,[...]] sv,[...]]]. (Os advérbios antes
% do verbo o próprio SV já lê.)
oracao_relativa(sn(pro(que)), s(Adjunto, SV), Antecedente) -->
    [que],
    adjunto_da_relativa(Adjunto),
    { tempos_da_relativa(Tempos) },
    lendo_sem_lacuna(sv(SV, Antecedente, Tempos)).
% "que" objeto direto. O objeto é a lacuna: o verbo não tem também o
% pronome acusativo ("a casa que eu a vendi", "que vou vendê-la").
oracao_relativa(sn(pro(que)), Oracao, Antecedente) -->
    [que],
    lendo_com_lacuna(objeto, oracao_com_objeto(Oracao, Antecedente)),
    { \+ acusativo_nos_verbos(Oracao) }.
% Um SP relativo: "em que", "com quem", "na qual", "de que".
oracao_relativa(SP, Oracao, Antecedente) -->
    sp_relativo(SP, Antecedente),
    { tempos_da_relativa_com_sp(Tempos) },
    lendo_sem_lacuna(oracao(Oracao, tempos(_, Tempos))),
    { \+ sujeito_nome_sozinho(Oracao) }.
% "onde": um lugar, também com uma preposição ("de onde", "por onde");
% "aonde", o lugar para onde se vai ("o lugar aonde ele foi").
oracao_relativa(SADV, Oracao, _) -->
    [Onde],
    { memberchk(Onde, [onde, aonde]),
      adverbio_interrogativo(Onde, SADV) },
    { tempos_da_relativa_com_sp(Tempos) },
    lendo_sem_lacuna(oracao(Oracao, tempos(_, Tempos))),
    { \+ sujeito_nome_sozinho(Oracao) }.
oracao_relativa(sp(p(P), SADV), Oracao, _) -->
    [P, onde],
    { memberchk(P, [de, para, por, até]),
      adverbio_interrogativo(onde, SADV) },
    { tempos_da_relativa_com_sp(Tempos) },
    lendo_sem_lacuna(oracao(Oracao, tempos(_, Tempos))),
    { \+ sujeito_nome_sozinho(Oracao) }.
% "cujo" depois de uma preposição: "o amigo de cujo pai falei".
oracao_relativa(sp(p(P), sn(det(Cujo), Nome)), Oracao, _) -->
    preposicao_do_sp(P, _),
    [Cujo],
    { cujo(Cujo, Genero, Numero) },
    nome(Nome, Genero, Numero),
    { tempos_da_relativa_com_sp(Tempos) },
    lendo_sem_lacuna(oracao(Oracao, tempos(_, Tempos))),
    { \+ sujeito_nome_sozinho(Oracao) }.
% "cujo", que concorda com o nome que determina: "cuja casa".
oracao_relativa(sn(det(Cujo), Nome), s(SV), _) -->
    [Cujo],
    { cujo(Cujo, Genero, Numero) },
    nome(Nome, Genero, Numero),
    { tempos_da_relativa(Tempos) },
    lendo_sem_lacuna(sv(SV, c(Genero, Numero, 3), Tempos)).

% A oração de uma relativa de objeto: com sujeito expresso, ou sem ele
% quando o verbo não concorda com o nome.
oracao_com_objeto(s(SN, SV), _) -->
    sn(SN, Concordancia, sujeito),
    { tempos_da_relativa(Tempos) },
    sv(SV, Concordancia, Tempos).
oracao_com_objeto(s(SV), c(_, Numero, Pessoa)) -->
    { tempos_da_relativa(Tempos) },
    sv(SV, c(_, Numero2, Pessoa2), Tempos),
    { \+ ( Numero2 = Numero, Pessoa2 = Pessoa ) }.
% O sujeito depois do verbo, que não concorda com o nome (senão o nome
% seria o sujeito e o SN o objeto): "é o que confirmam as estatísticas",
% "as medidas que anunciou o governo" -> orel,[sn,[pro,[que]] s,[sv,[v,[anunciou]] sn,[...]]].
% Depois do sujeito, os adjuntos da relativa, quando o verbo da oração
% de fora vem logo depois deles (no fim da frase, são da oração de fora):
% "as sinalizações que tem dado o presidente sobre a reforma são
% auspiciosas" -> orel,[sn,[pro,[que]] s,[sv,[...] sn,[...] sp,[...]]].
oracao_com_objeto(Oracao, c(_, Numero, Pessoa)) -->
    { tempos_da_relativa(Tempos) },
    sv(SV, Concordancia, Tempos),
    { Concordancia = c(_, Numero2, Pessoa2),
      \+ ( Numero2 = Numero, Pessoa2 = Pessoa ) },
    sn(SN, Concordancia, sujeito),
    { \+ sp_de_outra_preposicao_no_nome(SN) },
    adjuntos(sn, Adjuntos),
    verbo_depois_dos_adjuntos(Adjuntos),
    { Oracao =.. [s, SV, SN|Adjuntos] }.

verbo_depois_dos_adjuntos([], S, S) :- !.
verbo_depois_dos_adjuntos(_, S, S) :-
    (   var(S)
    ->  true
    ;   S = [Palavra|_],
        once(palavra(Palavra, _, v, _))
    ).

% Um pronome acusativo (o, a, os, as) entre os verbos da oração, fora dos
% sintagmas e das orações que ela contém; na árvore, um pro ou, onde o
% pronome é um SN, sn(pro(...)), filho do SV, de um nível dele ou de uma
% locução verbal.
acusativo_nos_verbos(Arvore) :-
    Arvore =.. [_|Filhas],
    member(Filha, Filhas),
    (   pronome_acusativo_na_arvore(Filha)
    ->  true
    ;   compound(Filha),
        functor(Filha, Rotulo, _),
        memberchk(Rotulo, [sv, v_bar, v]),
        \+ ( Filha =.. [_, Palavra], atom(Palavra) ),
        acusativo_nos_verbos(Filha)
    ), !.

pronome_acusativo_na_arvore(pro(Forma)) :-
    memberchk(Forma, [o, a, os, as]).
pronome_acusativo_na_arvore(sn(pro(Forma))) :-
    memberchk(Forma, [o, a, os, as]).

% O adjunto entre "que" e o verbo: um SP ou um SN de tempo.
adjunto_da_relativa(SP) -->
    \+ [a],
    sp(SP, _),
    { \+ functor(SP, conj, _) }.
adjunto_da_relativa(SN) -->
    sn_de_tempo_inicial(SN).

% O verbo de uma relativa está no indicativo ou no subjuntivo ("alguém
% que me ajude", "o que você quiser"), não no imperativo.
tempos_da_relativa(tempos(com_sujeito, [pri, pii, ifi, pmp, fti, cni, prs, pis, fts])).

% Com um SP relativo ou "onde", do subjuntivo só o presente ("um lugar
% onde possa descansar", "um sistema em que todos paguem"): com o
% imperfeito, "a certeza de que se pudesse..." seria também a relativa
% com o pronome "se", e o futuro tem a forma do infinitivo
% ("concorrer").
tempos_da_relativa_com_sp([pri, pii, ifi, pmp, fti, cni, prs]).

% Um nome comum sozinho, sem determinante, não é o sujeito de uma
% relativa: em "a casa em que moro é grande", "moro" é o verbo. Um nome
% próprio que não é também verbo é ("a casa em que maria mora").
sujeito_nome_sozinho(Oracao) :-
    Oracao =.. [s, Sujeito, _],
    nome_comum_sozinho(Sujeito).

nome_comum_sozinho(SN) :-
    nome_sozinho(SN, Forma),
    \+ ( palavra(Forma, _, np, _),
         \+ palavra(Forma, _, v, _) ).

sp_relativo(sp(p(P), sn(pro(Relativo))), _) -->
    preposicao_do_sp(P, _),
    [Relativo],
    { memberchk(Relativo, [que, quem]) }.
sp_relativo(sp(p(P), sn(det(Artigo), pro(Qual))), c(Genero, Numero, _)) -->
    preposicao_do_sp(P, _),
    [Artigo],
    { artigo(Artigo, o, Genero, Numero) },
    [Qual],
    { qual(Qual, Numero) }.

cujo(cujo, m, sg).  cujo(cuja, f, sg).  cujo(cujos, m, pl).  cujo(cujas, f, pl).
qual(qual, sg).     qual(quais, pl).

% ---------------------------------------------------------------------
% Relativas sem nome antes: "o que" ("os que", "a que"...), "quem" (a
% pessoa que) e um pronome indefinido ou demonstrativo seguido de
% relativa ("tudo que eu sei", "alguém que me ajude", "aqueles que
% trabalham"). O SN tem o pronome e a orel; com "quem", só a orel, em
% que "quem" é o sintagma relativo. São SNs da terceira pessoa; "o
% que" concorda no masculino singular, como nas perguntas ("o que ele
% disse é verdadeiro"). "quem" é o sujeito da relativa, no singular
% ("quem espera"): depois de uma preposição, "com quem eu falei" é o SP
% relativo de um nome.
%
%   "o que ele disse é verdade"
%       -> s,[sn,[pro,[o] orel,[sn,[pro,[que]] s,[sn,[pro,[ele]] sv,[v,[disse]]]]] sv,[...]]
%   "quem espera sempre alcança"
%       -> s,[sn,[orel,[sn,[pro,[quem]] s,[sv,[v,[espera]]]]] sv,[...]]
%   "tudo que eu sei"
%       -> sn,[pro,[tudo] orel,[sn,[pro,[que]] s,[sn,[pro,[eu]] sv,[v,[sei]]]]]
% ---------------------------------------------------------------------

relativa_sem_nome(sn(pro(Artigo), Orel), c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    [Artigo],
    { artigo(Artigo, o, Genero, Numero) },
    que_seguinte,
    relativa([Orel], c(Genero, Numero, 3)),
    { Orel = orel(sn(pro(que)), _) }.
% "tudo o que", "todos os que", "todas as que": "tudo o que ele disse é
% verdade" -> sn,[pro,[tudo] pro,[o] orel,[...]].
relativa_sem_nome(sn(pro(Todo), pro(Artigo), Orel), c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    [Todo, Artigo],
    { memberchk(Todo-Artigo-Genero-Numero, [tudo-o-m-sg, todos-os-m-pl,
                                           todas-as-f-pl]) },
    que_seguinte,
    relativa([Orel], c(Genero, Numero, 3)),
    { Orel = orel(sn(pro(que)), _) }.
relativa_sem_nome(sn(orel(sn(pro(quem)), s(SV))), c(_, sg, 3), Funcao) -->
    { Funcao \== adjunto },
    [quem],
    { tempos_da_relativa(Tempos) },
    lendo_sem_lacuna(sv(SV, c(_, sg, 3), Tempos)).
relativa_sem_nome(sn(pro(Forma), Orel), c(Genero, Numero, 3), Funcao) -->
    { Funcao \== adjunto },
    [Forma],
    { antecedente_pronominal(Forma),
      palavra(Forma, _, pro, t(Genero, Numero, _, _)) },
    relativa([Orel], c(Genero, Numero, 3)).

% Só as orações relativas com "que" à frente dão o relativo sn(pro(que)):
% sem ele, a relativa nem é tentada. Numa frase incompleta, ela é tentada
% como antes: as outras relativas (com uma locução prepositiva) podem ler
% até o fim que está por vir.
que_seguinte(Palavras, Palavras) :-
    (   palavras_completas(Palavras),
        Palavras = [Seguinte|_]
    ->  Seguinte == que
    ;   true
    ).

antecedente_pronominal(Forma) :-
    memberchk(Forma, [tudo, aquilo, isso, isto, algo, nada, alguém, ninguém]), !.
antecedente_pronominal(Forma) :-
    demonstrativo(Forma, _, _, _).

% ---------------------------------------------------------------------
% A lacuna: o lugar vazio de onde saiu o sintagma relativo (ou, numa
% pergunta, o interrogativo). lendo_com_lacuna(Funcao, Corpo)// lê Corpo com
% uma lacuna de Funcao (objeto) que um não-terminal lá dentro tem de
% preencher uma vez (lacuna_preenchida/1, que objeto_direto//3 chama);
% lendo_sem_lacuna(Corpo)// lê Corpo sem nenhuma: uma oração relativa é uma
% ilha, e a lacuna de fora não entra nela. A lacuna fica numa variável
% global que o retrocesso desfaz (b_setval/2), para não ter de passar
% por todos os não-terminais da oração.
% ---------------------------------------------------------------------

lendo_com_lacuna(Funcao, Corpo, S0, S) :-
    lacuna_atual(Antes),
    Lacuna = lacuna(Funcao, _Preenchida),
    b_setval(lacuna, Lacuna),
    le_corpo(Corpo, S0, S),
    Lacuna = lacuna(_, Preenchida),
    Preenchida == sim,
    b_setval(lacuna, Antes).

lendo_sem_lacuna(Corpo, S0, S) :-
    lacuna_atual(Antes),
    b_setval(lacuna, nenhuma),
    le_corpo(Corpo, S0, S),
    b_setval(lacuna, Antes).

% Os corpos que as orações relativas leem, cada um pelo seu nome: uma
% chamada cujo objetivo só se conhece durante a análise não passaria pela
% verificação do go.exe, que só deixa a gramática chamar o que se vê.
le_corpo(sv(SV, Antecedente, Presenca), S0, S) :-
    sv(SV, Antecedente, Presenca, S0, S).
le_corpo(oracao_com_objeto(Oracao, Antecedente), S0, S) :-
    oracao_com_objeto(Oracao, Antecedente, S0, S).
le_corpo(oracao(Oracao, Presenca), S0, S) :-
    oracao(Oracao, Presenca, S0, S).

lacuna_atual(Lacuna) :-
    (   nb_current(lacuna, Lacuna0)
    ->  Lacuna = Lacuna0
    ;   Lacuna = nenhuma
    ).

% lacuna_preenchida(Funcao): há uma lacuna de Funcao ainda vazia, e
% este lugar a preenche.
lacuna_preenchida(Funcao) :-
    lacuna_atual(lacuna(Funcao, Preenchida)),
    var(Preenchida),
    Preenchida = sim.
