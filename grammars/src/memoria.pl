% =====================================================================
% MEMÓRIA DOS SINTAGMAS
%
% Uma análise pede o mesmo SN ou o mesmo SP, no mesmo lugar da frase,
% dezenas de vezes: uma a cada alternativa do verbo ou da oração que o
% contém. sn//3 e sp//2 guardam, na primeira vez, todas as respostas de
% uma chamada (na ordem em que vêm) e as repetem nas seguintes. A chave
% é a chamada como foi feita (os argumentos, com as variáveis no lugar
% em que estão) e as palavras que faltam ler; a resposta guarda quantas
% palavras ficaram, para que o resto seja o da lista de quem chama. As
% árvores, as análises e a sua ordem são as mesmas de sem a memória.
%
% A memória vale para uma frase: s/3 a esvazia no começo de cada uma
% (memoria_nova/0). Ela não é usada:
%   - numa lista de palavras que ainda não terminou (o diagnóstico da
%     palavra em que tudo falha);
%   - com a lacuna de uma oração relativa ainda por preencher: um SN ou
%     SP pode preenchê-la ("o livro que eu tenho vontade de ler"), e isso
%     não é uma resposta que a memória guarde.
% Um não-terminal lembrado deve depender só dos seus argumentos e das
% palavras: nenhuma outra variável global lida dentro dele.
% =====================================================================

% Os lugares da frase que a memória guarda (contados do fim); uma frase
% mais longa lê o começo sem ela.
lugares_da_memoria(64).

memoria_nova :-
    lugares_da_memoria(Lugares),
    functor(Memoria, memoria, Lugares),
    nb_setval(memoria_da_frase, Memoria).

% lembranca(Chamada, Palavras, Lembranca): Lembranca é guardadas(Respostas)
% quando a chamada já foi feita nesse lugar, ou nova(Lugar, Chave) para
% guardá-la com memoriza/3. Falha quando a memória não vale ali.
lembranca(Chamada, Palavras, Lembranca) :-
    '$skip_list'(Lugar, Palavras, Fim),
    Fim == [],
    Lugar > 0,
    lugares_da_memoria(Lugares),
    Lugar =< Lugares,
    \+ lacuna_por_preencher,
    nb_current(memoria_da_frase, Memoria),
    compound(Memoria),
    copy_term(Chamada, Chave),
    numbervars(Chave, 0, _),
    arg(Lugar, Memoria, Guardadas),
    (   nonvar(Guardadas),
        memberchk(Palavras-Chave-Respostas, Guardadas)
    ->  Lembranca = guardadas(Respostas)
    ;   Lembranca = nova(Lugar, Chave)
    ).

lacuna_por_preencher :-
    lacuna_atual(lacuna(_, Preenchida)),
    var(Preenchida).

% memoriza(Lembranca, Palavras, Respostas): guarda as respostas de uma
% chamada nova (nb_setarg/3 as copia para a memória).
memoriza(nova(Lugar, Chave), Palavras, Respostas) :-
    nb_getval(memoria_da_frase, Memoria),
    arg(Lugar, Memoria, Guardadas0),
    (   var(Guardadas0) -> Guardadas = [] ; Guardadas = Guardadas0 ),
    nb_setarg(Lugar, Memoria, [Palavras-Chave-Respostas|Guardadas]).

% resposta(Respostas, Chamada, Palavras0, Palavras): uma resposta por
% vez, copiada, com as palavras que restam na lista de quem chama.
resposta(Respostas, Chamada, Palavras0, Palavras) :-
    member(Resposta, Respostas),
    copy_term(Resposta, Chamada-Restantes),
    '$skip_list'(Lugar, Palavras0, _),
    Lidas is Lugar - Restantes,
    pula(Lidas, Palavras0, Palavras).

restantes(Palavras, Restantes) :-
    '$skip_list'(Restantes, Palavras, _).

pula(0, Palavras, Palavras) :- !.
pula(N, [_|Palavras0], Palavras) :-
    N1 is N - 1,
    pula(N1, Palavras0, Palavras).

% Os não-terminais lembrados. Cada um chama a sua regra (sn_lido//3,
% sp_lido//2) pelo nome: uma chamada cujo objetivo só se conhece durante
% a análise não passaria pela verificação do go.exe.
sn(SN, Concordancia, Funcao, Palavras0, Palavras) :-
    Chamada = sn(SN, Concordancia, Funcao),
    (   lembranca(Chamada, Palavras0, Lembranca)
    ->  (   Lembranca = guardadas(Respostas)
        ->  true
        ;   findall(Chamada-Restantes,
                    ( sn_lido(SN, Concordancia, Funcao, Palavras0, Palavras1),
                      restantes(Palavras1, Restantes) ),
                    Respostas),
            memoriza(Lembranca, Palavras0, Respostas)
        ),
        resposta(Respostas, Chamada, Palavras0, Palavras)
    ;   sn_lido(SN, Concordancia, Funcao, Palavras0, Palavras)
    ).

sp(SP, Lema, Palavras0, Palavras) :-
    Chamada = sp(SP, Lema),
    (   lembranca(Chamada, Palavras0, Lembranca)
    ->  (   Lembranca = guardadas(Respostas)
        ->  true
        ;   findall(Chamada-Restantes,
                    ( sp_lido(SP, Lema, Palavras0, Palavras1),
                      restantes(Palavras1, Restantes) ),
                    Respostas),
            memoriza(Lembranca, Palavras0, Respostas)
        ),
        resposta(Respostas, Chamada, Palavras0, Palavras)
    ;   sp_lido(SP, Lema, Palavras0, Palavras)
    ).
