% =====================================================================
% SINTAGMA PREPOSICIONAL (SP)
%
% sp(Arvore, Preposicao): uma preposição e o seu termo, um SN ou um SV
% no infinitivo. Preposicao é o lema ("de", "em", "a"...), para que
% quem usa o SP escolha: o SN só aceita SPs com "de", o SV recebe os
% outros.
%
%   sp(p(P), SN)        sp(p(P), SV)        sp(p(P), sadv(adv(A)))
%
%   "o gato está na cozinha" -> sp,[p,[em] sn,[det,[a] n,[cozinha]]]
%   "eu gosto de ler"        -> sp,[p,[de] sv,[v,[ler]]]
%
% "até mesmo" antes de um SN é o advérbio de foco, não a preposição.
% =====================================================================

sp_um(SP, Lema) -->
    preposicao_do_sp(P, Lema),
    termo_do_sp(P, Lema, SP).
sp_um(sp(p(P), Oracao), Lema) -->
    abre_infinitivo_com_sujeito,
    preposicao_do_infinitivo(P, Lema),
    infinitivo_com_sujeito(Lema, Oracao).

% "apesar de", com um SN ou um infinitivo: "apesar da chuva", "apesar de
% estar cansado" -> sp,[p,[apesar de] sv,[vl,[estar] sadj,[adj,[cansado]]]].
sp_um(sp(p(apesar, de), Termo), 'apesar de') -->
    [apesar],
    preposicao_do_sp(_, de),
    termo_de_apesar(Termo).

% O termo, lido depois da preposição (uma vez para todos os termos): um
% SN, um infinitivo, um advérbio, o advérbio com o SP que rege, a
% pergunta indireta.
termo_do_sp(P, Lema, sp(p(P), SN)) -->
    \+ ( { P == até }, [mesmo] ),
    \+ ( { P == a }, infinitivo_desconhecido_com_objeto ),
    palavras_por_ler(Palavras),
    sn(SN, _, termo(Lema)),
    palavras_por_ler(Resto),
    { \+ adjetivo_depois_da_locucao(P, Palavras, Resto) }.
termo_do_sp(P, _, sp(p(P), Termo)) -->
    \+ infinitivo_que_e_nome(P),
    sv_infinitivo(SV),
    infinitivo_coordenado(SV, Termo).
termo_do_sp(P, _, sp(p(P), sadv(adv(Adverbio)))) -->
    [Adverbio],
    { adverbio_termo_de_preposicao(Adverbio) },
    \+ termo_do_adverbio(Adverbio).
% O advérbio termo de preposição leva dentro do SADV o SP com "de" que
% ele rege: "para depois da eleição", "de dentro da casa", "para fora do
% país" -> sp,[p,[para] sadv,[adv,[fora] sp,[p,[de] sn,[det,[o] n,[país]]]]].
termo_do_sp(P, _, sp(p(P), SADV)) -->
    \+ \+ termo_do_adverbio(_),
    sadv_com_termo(SADV).
termo_do_sp(P, Lema, sp(p(P), Pergunta)) -->
    { memberchk(Lema, [de, sobre, em]) },
    pergunta_termo(Pergunta).

termo_do_adverbio(Adverbio) -->
    [Adverbio],
    { adverbio_termo_de_preposicao(Adverbio),
      adverbio_que_rege_de(Adverbio) },
    preposicao_do_sp(_, de).

termo_de_apesar(SN) -->
    sn(SN, _, termo(de)).
termo_de_apesar(SV) -->
    sv_infinitivo(SV).

% Dois SPs da mesma preposição coordenados formam um SP: "com o pai e
% com a mãe", "de saúde e de educação".
%
%   "falou com o pai e com a mãe"
%       -> sp,[sp,[p,[com] sn,[det,[o] n,[pai]]] conj,[e] sp,[p,[com] sn,[det,[a] n,[mãe]]]]
sp_lido(SP, Lema) -->
    sp_um(Primeiro, Lema),
    sp_coordenado(Primeiro, Lema, SP).
% A correlativa "assim ... como" com dois SPs da mesma preposição: "assim
% na terra como no céu" -> sp,[conj,[assim] sp,[p,[em] sn,[...]]
% conj,[como] sp,[p,[em] sn,[...]]].
sp_lido(sp(conj(assim), Primeiro, conj(como), Segundo), Lema) -->
    [assim],
    sp_um(Primeiro, Lema),
    [como],
    sp_um(Segundo, Lema).

sp_coordenado(SP, _, SP) -->
    [].
sp_coordenado(Primeiro, Lema, sp(Primeiro, conj(Conjuncao), Segundo)) -->
    conjuncao(Conjuncao, [e, ou]),
    sp_um(Segundo, Lema).
% "e também", uma conjunção só, como entre dois SNs: "com o prefeito e
% também com o governador".
sp_coordenado(Primeiro, Lema, sp(Primeiro, conj(e, também), Segundo)) -->
    [e, também],
    sp_um(Segundo, Lema).
% "de gols e não de desculpas": o segundo SP negado; não com uma
% preposição que também é forma finita de verbo ("e não para a escola"
% é também a oração negada de parar).
sp_coordenado(Primeiro, Lema, sp(Primeiro, conj(Conjuncao, não), Segundo)) -->
    [Conjuncao, não],
    { memberchk(Conjuncao, [e, mas]) },
    \+ forma_finita_seguinte,
    sp_um(Segundo, Lema).

% Dois infinitivos coordenados, termo da mesma preposição: "gosta de ler
% e escrever" -> sp,[p,[de] sv,[sv,[v,[ler]] conj,[e] sv,[v,[escrever]]]],
% "começou a cantar e dançar". O segundo só é tentado quando a palavra
% depois da conjunção pode abrir um infinitivo.
infinitivo_coordenado(SV, SV) -->
    [].
infinitivo_coordenado(Primeiro, sv(Primeiro, conj(Conjuncao), Segundo)) -->
    conjuncao(Conjuncao, [e, ou]),
    \+ \+ abre_infinitivo,
    sv_infinitivo(Segundo).

abre_infinitivo -->
    [Forma],
    { once(( palavra(Forma, _, v, t(_, _, _, inf))
           ; memberchk(Forma, [não, se, me, te, nos, lhe, lhes]) )) }.

% A preposição "a" sem artigo, seguida de um infinitivo que também é
% nome feminino singular, não rege o infinitivo: "comprei a colher" é o
% artigo e o nome. Com um nome de outro gênero ou número, "a" não pode
% ser o artigo e rege o infinitivo: "começou a jantar".
% Uma palavra que o dicionário não conhece só tem os gêneros dos
% palpites ("a colher", "a itamar"): rege-a o "a" que a precede quando
% vem seguida de um determinante, que abre o objeto do infinitivo ("tem
% vindo a domesticar esses sectores", "começou a autuar as lojas").
infinitivo_que_e_nome(a) -->
    [Forma],
    { palavra(Forma, _, v, t(_, _, _, inf)),
      palavra(Forma, _, n, t(Genero, Numero, _, _)),
      \+ Genero \= f,
      \+ Numero \= sg },
    (   { \+ desconhecida(Forma) }
    ->  []
    ;   \+ determinante_seguinte
    ).

% Depois de "a", o nome desconhecido seguido de um determinante é o
% infinitivo com o seu objeto.
infinitivo_desconhecido_com_objeto -->
    [Forma],
    { desconhecida(Forma),
      palavra(Forma, _, v, t(_, _, _, inf)),
      nome_desconhecido_depois_de_a(Forma) },
    determinante_seguinte.                 % s.pl

% Os SPs que são locuções adverbiais: o nome deles não leva o adjetivo
% que vem depois, que é o predicativo ("a situação é de facto grave" não
% tem o SN "facto grave"). As palavras são as da árvore e as que a
% preposição deixa ("no" é "em" e "o").
% (Procuradas pela preposição, o primeiro argumento: a pergunta vem a
% cada SP.)
locucao_de_sp(sp(p(P), Termo)) :-
    locucao_preposicional(P, _),
    folhas(Termo, Palavras),
    locucao_preposicional(P, Palavras), !.

adjetivo_depois_da_locucao(P, Palavras, Resto) :-
    locucao_preposicional(P, Locucao),
    append(Locucao, Depois, Palavras),
    nonvar(Depois),
    Depois = [Seguinte|_],
    atom(Seguinte),
    palavra(Seguinte, _, adj, _),
    Resto \== Depois, !.

locucao_preposicional(de, [facto]).
locucao_preposicional(de, [resto]).
locucao_preposicional(sem, [dúvida]).
locucao_preposicional(em, [o, entanto]).
locucao_preposicional(em, [princípio]).
locucao_preposicional(em, [a, verdade]).
locucao_preposicional(em, [o, fundo]).
locucao_preposicional(em, [parte]).
locucao_preposicional(com, [efeito]).
locucao_preposicional(por, [exemplo]).
locucao_preposicional(por, [vezes]).

% Advérbios de lugar e de tempo que podem ser termo de uma preposição:
% "de lá", "daqui", "até amanhã", "por aqui".
adverbio_termo_de_preposicao(Adverbio) :-
    memberchk(Adverbio, [aqui, ali, lá, cá, aí, hoje, amanhã, ontem, agora,
                         longe, perto, dentro, fora, depois, antes]).

% O SP dentro do SN ("a casa do pai", "o jogo de ontem") tem "de" e um
% termo sem coordenação: em "o pai da menina e o menino" coordenam-se os
% dois SNs; coordenam-se, sim, dois SPs com "de".
sp_do_nome(SP) -->
    sp_do_nome_um(Primeiro),
    sp_do_nome_coordenado(Primeiro, SP).

sp_do_nome_um(SP) -->
    preposicao_do_sp(P, de),
    termo_do_sp_do_nome(P, SP).
% O infinitivo com o seu sujeito, depois de "de" sem a contração: "o
% facto de o governo não ter respondido" -> sn,[det,[o] n,[facto]
% sp,[p,[de] s,[sn,[det,[o] n,[governo]] sv,[...]]]] (infinitivo_com_sujeito//2,
% em s.pl).
sp_do_nome_um(sp(p(de), Oracao)) -->
    [de],
    \+ \+ artigo_seguinte,
    infinitivo_com_sujeito(de, Oracao).

termo_do_sp_do_nome(P, sp(p(P), SN)) -->
    sn_simples(SN, _, termo(de)).
termo_do_sp_do_nome(P, sp(p(P), SV)) -->
    sv_infinitivo(SV).
termo_do_sp_do_nome(P, sp(p(P), sadv(adv(Adverbio)))) -->
    [Adverbio],
    { adverbio_termo_de_preposicao(Adverbio) }.
% Um advérbio de foco antes do termo é a primeira filha dele, como em
% sn_um//3: "crianças de até seis anos", "um menino de apenas dez anos".
termo_do_sp_do_nome(P, sp(p(P), SN)) -->
    adverbio_de_foco(Foco),
    sn_simples(SN0, _, termo(de)),
    { SN0 =.. [sn|Filhas],
      SN =.. [sn, Foco|Filhas] }.
termo_do_sp_do_nome(P, sp(p(P), Pergunta)) -->
    pergunta_termo(Pergunta).
% O termo sem nome: "a opinião dos outros", "a vida dos dois", "o
% salário de cada um", "a responsabilidade de um deles". Seguido de um
% nome ou adjetivo que concorda com ele, o determinante é desse nome ("a
% casa dos meus amigos").
termo_do_sp_do_nome(P, sp(p(P), SN)) -->
    sn_sem_nome(SN, c(Genero, Numero, _), termo(de)),
    \+ nome_seguinte(Genero, Numero).

% ---------------------------------------------------------------------
% A pergunta indireta termo de "de", "sobre" ou "em", aberta por
% quanto(s), quanta(s), como, qual ou quais: "a definição de quantos
% podem ser construídos", "falou sobre como ele chegou", "a dúvida sobre
% qual escolher" (também no infinitivo). A pergunta acaba no fim da
% frase ou antes de uma forma finita de verbo, o da oração de fora
% ("a questão de quantos vêm divide o governo"), ou de "não". Com "quem"
% e "onde", as palavras já formam a relativa do nome ("a pessoa de quem
% gosto"); "qual" sem artigo não é relativo. Quando a pergunta pode ser
% no infinitivo, ela o é ("sobre como votar a reforma" não tem o
% infinitivo por sujeito de "reformar").
%
%   "a definição de quantos serão"
%       -> sn,[det,[a] n,[definição] sp,[p,[de] s,[sn,[pro,[quantos]] sv,[vl,[serão]]]]]
% ---------------------------------------------------------------------

pergunta_termo(Pergunta, Palavras0, Palavras) :-
    Palavras0 = [Primeira|_],
    atom(Primeira),
    interrogativa_do_termo(Primeira),
    trecho_da_pergunta(Palavras0, Trecho, Palavras),
    (   \+ \+ pergunta_no_infinitivo(_, Trecho)
    ->  pergunta_no_infinitivo(Pergunta, Trecho)
    ;   pergunta_sem_lacuna(Pergunta, Trecho)
    *-> true
    ;   length(Trecho, Palavras1),
        Palavras1 =< 8,
        pergunta(Pergunta, Trecho, [])
    ).

% As perguntas que não deixam lugar vazio, lidas sem a lacuna (que é
% cara: a oração é lida uma vez para cada lugar dela): o SN interrogativo
% sujeito ("quantos podem ser construídos") e "como" com uma oração
% inteira ("como ele chegou"). As árvores são as de pergunta//1. As
% outras, com a lacuna, têm até oito palavras ("sobre quanto o governo
% vai gastar"): numa frase longa, cada fim possível da pergunta seria
% uma análise inteira com a lacuna em cada lugar.
pergunta_sem_lacuna(s(SN, SV), Trecho) :-
    phrase(( sn_interrogativo(SN, Concordancia),
             sv(SV, Concordancia, com_sujeito) ), Trecho),
    \+ ser_com_sn(SV),
    \+ quantia_com_objeto(SN, SV).
pergunta_sem_lacuna(Pergunta, [como|Palavras]) :-
    adverbio_interrogativo(como, SADV),
    phrase(oracao(Oracao, tempos(_, [pri, pii, ifi, pmp, fti, cni])), Palavras),
    Oracao =.. [s|Filhas],
    Pergunta =.. [s, SADV|Filhas].

interrogativa_do_termo(Forma) :-
    memberchk(Forma, [quanto, quanta, quantos, quantas, como, qual, quais]).

% O trecho da frase que a pergunta ocupa, de duas palavras ou mais, e o
% que fica depois dele (numa frase incompleta, o fim pode estar por vir).
trecho_da_pergunta([Primeira|Palavras0], [Primeira|Trecho], Palavras) :-
    nonvar(Palavras0),
    Palavras0 = [Segunda|Palavras1],
    trecho_seguinte(Palavras1, Segunda, Trecho, Palavras).

trecho_seguinte(Palavras, Ultima, [Ultima], Palavras) :-
    fim_da_pergunta(Palavras).
trecho_seguinte(Palavras0, Anterior, [Anterior|Trecho], Palavras) :-
    nonvar(Palavras0),
    Palavras0 = [Seguinte|Palavras1],
    trecho_seguinte(Palavras1, Seguinte, Trecho, Palavras).

fim_da_pergunta(Palavras) :-
    var(Palavras), !.
fim_da_pergunta([]) :- !.
fim_da_pergunta([Palavra|_]) :-
    (   Palavra == não
    ->  true
    ;   palavra(Palavra, _, v, t(_, _, _, Tempo)),
        \+ memberchk(Tempo, [inf, pp, ger])
    ), !.

% Dois SPs com "de" coordenados: "a questão de saúde e de educação".
sp_do_nome_coordenado(SP, SP) -->
    [].
sp_do_nome_coordenado(Primeiro, sp(Primeiro, conj(Conjuncao), Segundo)) -->
    conjuncao(Conjuncao, [e, ou]),
    sp_do_nome_um(Segundo).

% Um SP de outra preposição dentro do SN ("as pessoas com fome", "o
% livro sobre a guerra"), com um termo sem coordenação; o termo de
% "entre" é coordenado quando pode ser ("o acordo entre o governo e os
% sindicatos"; não "o acordo entre o governo" e "os sindicatos").
sp_de_qualquer_preposicao(SP) -->
    sp(SP, Preposicao),
    { Preposicao \== de,
      SP = sp(_, Termo) },
    (   { Preposicao == entre }
    ->  (   { Termo = sn(_, conj(_), _) }
        ->  []
        ;   \+ conjuncao_seguinte
        )
    ;   { \+ Termo = sn(_, conj(_), _) }
    ).

% ---------------------------------------------------------------------
% A preposição, simples ou contraída.
%
% Uma contração é desfeita: a preposição fica com o SP e a segunda parte
% volta para a frente da entrada, onde o SN a lê como uma palavra comum.
%
%   "do pai"  -> sp,[p,[de] sn,[det,[o] n,[pai]]]
%   "dele"    -> sp,[p,[de] sn,[pro,[ele]]]
%
% Onde a língua exige a contração, a forma separada não é aceita: "a o
% menino", "de ele", "em a casa".
% ---------------------------------------------------------------------

% A locução, quando há uma, é procurada uma vez só: com ela, a preposição
% simples nem é tentada.
preposicao_do_sp(Preposicao, Lema) -->
    (   locucao_prepositiva(Locucao)
    *-> { Preposicao = Locucao,
          Lema = Locucao }
    ;   \+ locucao_sem_contracao(_),
        preposicao_simples(Preposicao, Lema)
    ).

preposicao_simples(Preposicao, Preposicao), [Segunda] -->
    [Forma],
    { contracao(Forma, Preposicao, Segunda) },
    \+ acusativo_do_infinitivo(Segunda).
preposicao_simples(Forma, Lema) -->
    [Forma],
    { palavra(Forma, Lema, p, _) },
    \+ contracao_obrigatoria(Lema).

% ---------------------------------------------------------------------
% Locuções prepositivas: palavras que, com a preposição do fim, fazem de
% preposição ("apesar de", "em vez de", "ao invés de"). São uma
% preposição só, com o seu nome inteiro ("além de", "a partir de", "em
% torno de", "ao longo de"...); a última preposição contrai-se
% com o artigo como as outras, e a locução não é lida palavra por
% palavra ("em vez de" não é "em" + "vez de").
%
%   "apesar da chuva" -> sp,[p,[apesar de] sn,[det,[a] n,[chuva]]]
% ---------------------------------------------------------------------

locucao_prepositiva(Locucao) -->
    [Primeira],
    { locucao(Primeira, Meio, Final) },
    palavras_da_locucao(Meio),
    preposicao_simples(Final, Final),
    { append([Primeira|Meio], [Final], Palavras),
      atomic_list_concat(Palavras, ' ', Locucao) }.

% "quanto a" só com o artigo contraído ("quanto às tarifas"): "quanto
% a mãe" é o segundo termo de "tão alta quanto a mãe".
locucao_prepositiva('quanto a'), [Segunda] -->
    [quanto, Forma],
    { contracao(Forma, a, Segunda) }.

% "até a" com o artigo contraído, o limite no tempo ou no espaço: "até ao
% final do ano" -> sp,[p,[até a] sn,[det,[o] n,[final] sp,[...]]], "até à
% noite", "até às dez horas". Sem o artigo, "até" é a preposição só.
locucao_prepositiva('até a'), [Segunda] -->
    [até, Forma],
    { contracao(Forma, a, Segunda) }.

palavras_da_locucao([]) -->
    [].
palavras_da_locucao([Palavra|Palavras]) -->
    [Palavra],
    palavras_da_locucao(Palavras).

% locucao(PrimeiraPalavra, OutrasPalavras, Preposicao)
locucao(apesar, [], de).
locucao(em, [vez], de).
locucao(ao, [invés], de).
locucao(em, [termos], de).
locucao(por, [causa], de).
locucao(graças, [], a).
locucao(através, [], de).
locucao(em, [relação], a).
locucao(de, [acordo], com).
locucao(além, [], de).
locucao(a, [partir], de).
locucao(em, [torno], de).
locucao(ao, [longo], de).
locucao(em, [função], de).
locucao(por, [meio], de).
locucao(em, [meio], a).
locucao(a, [fim], de).

% A preposição "a" sozinha, não a primeira palavra de uma locução ("a
% partir de") nem antes de "cada", que não leva artigo ("a cada dois
% dias"): no começo da oração, ela seria também o artigo.
preposicao_a_sozinha -->
    \+ locucao_prepositiva(_),
    [a],
    \+ [cada].

contracao_obrigatoria(Preposicao) -->
    [Seguinte],
    { contracao(_, Preposicao, Seguinte),
      Preposicao \== para,
      \+ artigo(Seguinte, um, _, _),
      Seguinte \== nós },
    \+ acusativo_do_infinitivo(Seguinte).

% O acusativo antes do infinitivo que não é também nome não se contrai
% com a preposição: "tem de o fazer" (grupo_infinitivo//3); "nos dizer"
% não é "em" + "os dizer".
acusativo_do_infinitivo(Pronome) -->
    { memberchk(Pronome, [o, os, as]) },
    [Forma],
    { palavra(Forma, _, v, t(_, _, _, inf)),
      \+ palavra(Forma, _, n, _) }.
