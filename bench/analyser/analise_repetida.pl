% The parse alone, repeated: loads a grammar as go.exe does (its own loader,
% analyser/quorvella_go.pl, with the same expansions), then analyses every
% sentence of a file of readings PASSES times, each sentence with its own
% readings asserted as go.exe asserts them, and prints the CPU time and the
% inferences of one pass. No morphology, no diagnosis, no process start:
% what a change in a grammar does to the search itself.
%
%   swipl analise_repetida.pl -- QUORVELLA_GO.pl GRAMMAR READINGS PASSES
%
% READINGS holds one term frase(Words, Facts) per sentence (UTF-8), as
% bench_analise.sh writes them.
:- initialization(main, main).

main :-
    % The garbage collector runs in this thread, not in one of its own that
    % runs when the machine lets it: the instructions counted under
    % callgrind then repeat from one run to the next.
    set_prolog_flag(gc_thread, false),
    current_prolog_flag(argv, [Go, Gramatica, Leituras, PassadasA]),
    atom_number(PassadasA, Passadas),
    load_files(Go, []),
    open(Gramatica, read, F, [encoding(iso_latin_1)]),
    quorvella_go:prepara_carga,
    quorvella_go:carrega(F, 'gram.pl', 10000000000, ''),  % closes F
    quorvella_go:prepara_fatos,
    le_frases(Leituras, Frases0),
    maplist(so_as_do_go, Frases0, Frases),
    length(Frases, N),
    garbage_collect,
    statistics(cputime, T0),
    statistics(inferences, I0),
    forall(between(1, Passadas, _), forall(member(Frase, Frases), analisa(Frase, _))),
    statistics(cputime, T1),
    statistics(inferences, I1),
    maplist(analisa, Frases, Contas),
    sum_list(Contas, Analises),
    (   Passadas > 0
    ->  Ms is (T1 - T0) * 1000 / Passadas,
        Inferencias is (I1 - I0) // Passadas,
        format("~d frases, ~d análises; uma passada: ~1f ms de CPU, ~D inferências~n",
               [N, Analises, Ms, Inferencias])
    ;   true
    ).

% The readings come from a grammar without a lexicon of its own; go.exe
% asserts none for a word that the grammar's lexicon knows.
so_as_do_go(frase(Palavras, Fatos0), frase(Palavras, Fatos)) :-
    exclude(do_lexico, Fatos0, Fatos).

do_lexico(Fato) :-
    arg(1, Fato, Palavra),
    quorvella_go:conhece(Palavra).

le_frases(Arquivo, Frases) :-
    setup_call_cleanup(open(Arquivo, read, S, [encoding(utf8)]),
                       ( read_term(S, T, []), le_mais(S, T, Frases) ),
                       close(S)).
le_mais(_, end_of_file, []) :- !.
le_mais(S, T, [T|Ts]) :- read_term(S, T1, []), le_mais(S, T1, Ts).

analisa(frase(Palavras, Fatos), Analises) :-
    forall(member(Fato, Fatos), assertz(user:Fato)),
    findall(x, user:s(_, Palavras, []), Xs),
    length(Xs, Analises),
    retractall(user:morfo(_, _, _, _)),
    retractall(user:desconhecida(_)),
    retractall(user:enclise(_, _, _)).
