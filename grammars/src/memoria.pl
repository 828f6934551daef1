% =====================================================================
% MEMÓRIA DOS SINTAGMAS
%
% Uma análise pede o mesmo SN ou o mesmo SP, no mesmo lugar da frase,
% dezenas de vezes: uma a cada alternativa do verbo ou da oração que o
% contém. sn//3, sp//2, adjuntos//2 e adjunto_inicial//1 guardam, na
% primeira vez, todas as respostas de uma chamada (na ordem em que vêm)
% e as repetem nas seguintes. O que segue o verbo, depois_do_verbo//5,
% também: as leituras de um verbo com o mesmo lema (o tempo, a pessoa)
% e as alternativas do sujeito pedem-no de novo no mesmo lugar, com o
% mesmo papel. O SV inteiro não é lembrado: as suas respostas, muitas e
% grandes, se repetem menos, e copiá-las custa mais do que refazê-las.
% A chave é a chamada como foi feita (os argumentos, com as variáveis no lugar
% em que estão) e as palavras que faltam ler; a resposta guarda quantas
% palavras ficaram, para que o resto seja o da lista de quem chama. As
% árvores, as análises e a sua ordem são as mesmas de sem a memória.
%
% A memória vale para uma frase: s/3 a esvazia no começo de cada uma
% (memoria_nova/0). Numa lista de palavras que ainda não terminou (o
% diagnóstico da palavra em que tudo falha), ela guarda as respostas à
% medida que são pedidas (lembranca_aberta/3).
%
% A lacuna de uma oração relativa (relativas.pl) é a única variável
% global que um SN ou um SP lê: ainda por preencher, um deles pode
% preenchê-la ("o livro que eu tenho vontade de ler"). Ela entra na
% chave (aberta ou não), e cada resposta diz se a preencheu, para fazer
% o mesmo quando é repetida. Um não-terminal lembrado deve depender só
% dos seus argumentos, das palavras e da lacuna.
% =====================================================================

% Os lugares da frase que a memória guarda (contados do fim, o fim é o
% primeiro); uma frase mais longa lê o começo sem ela.
lugares_da_memoria(64).

memoria_nova :-
    lugares_da_memoria(Lugares),
    functor(Memoria, memoria, Lugares),
    nb_setval(memoria_da_frase, Memoria).

% lembranca(Chamada, Palavras, Restantes, Lembranca): numa lista de
% palavras completa, com Restantes palavras, Lembranca é
% guardadas(Respostas) quando a chamada já foi feita nesse lugar, ou
% nova(Lugar, Chave) para guardá-la com memoriza/3. Falha quando a
% memória não vale ali.
lembranca(Chamada, Palavras, Restantes, Lembranca) :-
    lugar_da_chamada(Restantes, Chamada, Memoria, Lugar, Chave),
    arg(Lugar, Memoria, Guardadas),
    (   nonvar(Guardadas),
        memberchk(Chave-Palavras-Respostas, Guardadas)
    ->  Lembranca = guardadas(Respostas)
    ;   Lembranca = nova(Lugar, Chave)
    ).

% lugar_da_chamada(Restantes, Chamada, Memoria, Lugar, Chave): o lugar da
% memória de uma chamada feita com Restantes palavras por ler, e a sua
% chave (a chamada e a lacuna, com as variáveis numeradas).
lugar_da_chamada(Restantes, Chamada, Memoria, Lugar, Chave) :-
    lugares_da_memoria(Lugares),
    Restantes < Lugares,
    Lugar is Restantes + 1,
    nb_current(memoria_da_frase, Memoria),
    compound(Memoria),
    estado_da_lacuna(Lacuna),
    copy_term(Lacuna-Chamada, Chave),
    numbervars(Chave, 0, _).

% estado_da_lacuna(Estado): aberta(Funcao) quando há uma lacuna por
% preencher; livre quando não há nenhuma ou ela já foi preenchida (para
% o que vem depois, é o mesmo).
estado_da_lacuna(Estado) :-
    (   lacuna_atual(lacuna(Funcao, Preenchida)),
        var(Preenchida)
    ->  Estado = aberta(Funcao)
    ;   Estado = livre
    ).

% lacuna_depois(Estado, Efeito): o que a chamada fez da lacuna aberta.
lacuna_depois(livre, nada).
lacuna_depois(aberta(_), Efeito) :-
    estado_da_lacuna(Estado),
    (   Estado = aberta(_) -> Efeito = nada ; Efeito = preencheu ).

refaz(nada).
refaz(preencheu) :-
    lacuna_atual(lacuna(_, sim)).

% memoriza(Lembranca, Palavras, Respostas): guarda as respostas de uma
% chamada nova.
memoriza(nova(Lugar, Chave), Palavras, Respostas) :-
    nb_getval(memoria_da_frase, Memoria),
    acrescenta(Lugar, Memoria, Chave-Palavras-Respostas).

% acrescenta(N, Termo, Elemento): põe uma cópia de Elemento na frente da
% lista que é o argumento N de Termo (nenhuma quando ele é uma variável),
% sem desfazer no retrocesso. Só o elemento novo é copiado: a lista que
% já estava lá passa a ser a cauda, como está (nb_setarg/3 copiaria a
% lista toda a cada vez). A cópia é feita depois do último ponto de
% escolha, e nb_linkarg/3 a protege do retrocesso como nb_setarg/3 a sua.
acrescenta(N, Termo, Elemento) :-
    arg(N, Termo, Lista0),
    (   var(Lista0) -> Lista = [] ; Lista = Lista0 ),
    duplicate_term(Elemento, Copia),
    nb_linkarg(N, Termo, [Copia|Lista]).

% resposta(Respostas, Chamada, Palavras0, Palavras): uma resposta por
% vez, copiada, com as palavras que restam na lista de quem chama. Uma
% resposta guardada como lista que não é a que quem chama espera não
% serve (e não é uma conta).
resposta(Respostas, Chamada, Palavras0, Palavras) :-
    member(Resposta, Respostas),
    copy_term(Resposta, Chamada-Resto-Efeito),
    refaz(Efeito),
    (   Resto = lista(Lista)
    ->  Palavras = Lista
    ;   '$skip_list'(Tamanho, Palavras0, _),
        Lidas is Tamanho - Resto,
        pula(Lidas, Palavras0, Palavras)
    ).

% depois_da_chamada(Chave, Palavras0, Palavras, Resto, Efeito): o que a
% chamada da Chave deixou por ler e o que fez da lacuna. O resto é quantas
% palavras ficaram, quando são o fim da lista de quem chama; uma regra
% que devolve palavras à lista ("conhecia" lido como "conheci" e o
% pronome "a", que fica para depois) deixa outra lista, guardada como
% é (lista/1).
depois_da_chamada(Estado-_, Palavras0, Palavras, Resto, Efeito) :-
    '$skip_list'(Tamanho, Palavras0, _),
    '$skip_list'(Restantes, Palavras, _),
    Lidas is Tamanho - Restantes,
    (   Lidas >= 0,
        pula(Lidas, Palavras0, Fim),
        Fim == Palavras
    ->  Resto = Restantes
    ;   Resto = lista(Palavras)
    ),
    lacuna_depois(Estado, Efeito).

pula(0, Palavras, Palavras) :- !.
pula(N, [_|Palavras0], Palavras) :-
    N1 is N - 1,
    pula(N1, Palavras0, Palavras).

% lembrado(Chamada, Palavras0, Palavras): a chamada de um não-terminal
% lembrado, pela memória quando ela vale ali.
lembrado(Chamada, Palavras0, Palavras) :-
    '$skip_list'(Restantes, Palavras0, Fim),
    (   Fim == [],
        lembranca(Chamada, Palavras0, Restantes, Lembranca)
    ->  (   Lembranca = guardadas(Respostas)
        ->  true
        ;   Lembranca = nova(_, Chave),
            findall(Chamada-Resto-Efeito,
                    ( lido(Chamada, Palavras0, Palavras1),
                      depois_da_chamada(Chave, Palavras0, Palavras1, Resto, Efeito) ),
                    Respostas),
            memoriza(Lembranca, Palavras0, Respostas)
        ),
        resposta(Respostas, Chamada, Palavras0, Palavras)
    ;   attvar(Fim),
        var(Palavras),
        lembranca_aberta(Chamada, Palavras0, Restantes, Lembranca)
    ->  lembrado_aberto(Lembranca, Chamada, Palavras0, Palavras)
    ;   lido(Chamada, Palavras0, Palavras)
    ).

% Numa lista de palavras cujo fim ainda não veio (o diagnóstico), as
% respostas de uma chamada não podem ser todas calculadas de uma vez:
% quem chama pode parar na primeira (com \+ ou ->) antes de a busca
% chegar ao fim da lista, onde ela termina. Elas são guardadas uma a uma,
% à medida que quem chama as pede, e só servem a outra chamada igual
% quando a primeira as deu todas (sem chegar ao fim da lista, que a teria
% interrompido). Uma chamada que devolve palavras à lista não é guardada.
% A chave leva as palavras conhecidas, sem o fim por vir. lembrado/3 só
% a usa quando esse fim é o da frase, que espera as palavras (freeze/2,
% attvar/1), e não o de uma lista que uma regra monta para olhar adiante,
% que qualquer chamada poderia estender; e quando quem chama não espera
% já um resto certo de palavras, que unificado com o fim por vir o
% tocaria.
lembranca_aberta(Chamada, Palavras, Restantes, Lembranca) :-
    lugar_da_chamada(Restantes, Chamada, Memoria, Lugar, Chave),
    length(Conhecidas, Restantes),
    append(Conhecidas, _, Palavras),
    arg(Lugar, Memoria, Guardadas),
    (   nonvar(Guardadas),
        memberchk(aberta(Chave, Conhecidas, Entrada), Guardadas)
    ->  Lembranca = Entrada
    ;   acrescenta(Lugar, Memoria, aberta(Chave, Conhecidas, respostas([], incompletas))),
        arg(Lugar, Memoria, [aberta(_, _, Entrada)|_]),
        Lembranca = nova(Entrada, Chave)
    ).

lembrado_aberto(nova(Entrada, Chave), Chamada, Palavras0, Palavras) :- !,
    (   lido(Chamada, Palavras0, Palavras1),
        depois_da_chamada(Chave, Palavras0, Palavras1, Resto, Efeito),
        (   Resto = lista(_)
        ->  nb_setarg(2, Entrada, nunca)
        ;   acrescenta(1, Entrada, Chamada-Resto-Efeito)
        ),
        Palavras = Palavras1
    ;   arg(2, Entrada, incompletas),
        nb_setarg(2, Entrada, completas),
        fail
    ).
lembrado_aberto(respostas(Dadas, completas), Chamada, Palavras0, Palavras) :- !,
    reverse(Dadas, Respostas),
    resposta(Respostas, Chamada, Palavras0, Palavras).
lembrado_aberto(_, Chamada, Palavras0, Palavras) :-
    lido(Chamada, Palavras0, Palavras).

% Os não-terminais lembrados e a regra de cada um, chamada pelo nome: um
% objetivo que só se conhece durante a análise não passaria pela
% verificação do go.exe.
sn(SN, Concordancia, Funcao, Palavras0, Palavras) :-
    lembrado(sn(SN, Concordancia, Funcao), Palavras0, Palavras).
sp(SP, Lema, Palavras0, Palavras) :-
    lembrado(sp(SP, Lema), Palavras0, Palavras).
adjuntos(Anterior, Adjuntos, Palavras0, Palavras) :-
    lembrado(adjuntos(Anterior, Adjuntos), Palavras0, Palavras).
adjunto_inicial(Adjuntos, Palavras0, Palavras) :-
    lembrado(adjunto_inicial(Adjuntos), Palavras0, Palavras).
depois_do_verbo(Papel, Genero, Numero, Complementos, Adjuntos, Palavras0, Palavras) :-
    lembrado(depois_do_verbo(Papel, Genero, Numero, Complementos, Adjuntos),
             Palavras0, Palavras).

lido(sn(SN, Concordancia, Funcao), Palavras0, Palavras) :-
    sn_lido(SN, Concordancia, Funcao, Palavras0, Palavras).
lido(sp(SP, Lema), Palavras0, Palavras) :-
    sp_lido(SP, Lema, Palavras0, Palavras).
lido(adjuntos(Anterior, Adjuntos), Palavras0, Palavras) :-
    adjuntos_lidos(Anterior, Adjuntos, Palavras0, Palavras).
lido(adjunto_inicial(Adjuntos), Palavras0, Palavras) :-
    adjunto_inicial_lido(Adjuntos, Palavras0, Palavras).
lido(depois_do_verbo(Papel, Genero, Numero, Complementos, Adjuntos), Palavras0, Palavras) :-
    depois_do_verbo_lido(Papel, Genero, Numero, Complementos, Adjuntos, Palavras0, Palavras).
