% The libraries that go.exe's own Prolog and the grammars use most, loaded
% before anything else; and, before a grammar is loaded from source,
% library(sandbox), which checks it (and takes longer to compile than the
% grammar itself), from its compiled form in the cache directory instead
% of being compiled from source at every run. The build compiles this
% file, quorvella_go.pl and the libraries of the group `sempre` into one
% form embedded in go.exe (compila_prolog.pl), which a run loads at once;
% when that form does not load (another version of Prolog), go.exe loads
% this file's text, these libraries from their compiled forms in the
% cache, then quorvella_go.pl, which so finds them already there.
%
% A compiled form is named after the Prolog version and the source file's
% size and time, and written while the source loads when it is missing.
% Only time is at stake: any failure here is ignored and the library is
% then loaded from source when it is first used, as it would be without a
% cache.

:- module(quorvella_bibliotecas, []).

% In the order they use one another: a library is compiled alone, never
% into the compiled form of one that loads it. First what go.exe's own
% Prolog uses, then what grammars call most (distinct/2, maplist/N, ...).
% library(apply_macros) is always there, as it was when the kept compiled
% forms were made: it expands maplist/N and the like in whatever loads
% after it.
% library(debug) too: the checks load it, and library(error), which
% grammars use through the others, calls its assertion/1.
bibliotecas(sempre, [error, lists, apply, apply_macros, debug, ordsets, occurs,
                     rbtrees, terms, nb_set, solution_sequences]).
% What library(sandbox), which checks a grammar loaded from source, loads.
bibliotecas(verificacao, [assoc, prolog_format, sandbox]).

prepara_bibliotecas(Dir) :-
    prepara_bibliotecas(Dir, sempre).

prepara_verificacao(Dir) :-
    prepara_bibliotecas(Dir, verificacao).

prepara_bibliotecas(Dir, Grupo) :-
    bibliotecas(Grupo, Bs),
    prepara_lista(Dir, Bs).

% By hand: member/2 would itself load library(lists) from source.
prepara_lista(_, []).
prepara_lista(Dir, [B|Bs]) :-
    catch(prepara_biblioteca(Dir, B), _, true),
    prepara_lista(Dir, Bs).

prepara_biblioteca(Dir, B) :-
    absolute_file_name(library(B), Fonte, [file_type(prolog), access(read), file_errors(fail)]),
    (   source_file(Fonte)
    ->  true
    ;   size_file(Fonte, Tamanho),
        time_file(Fonte, Tempo),
        Segundos is truncate(Tempo),
        current_prolog_flag(version, Versao),
        format(atom(Compilada), '~w/biblioteca-~w-~w-~w-~w.qlf', [Dir, Versao, B, Tamanho, Segundos]),
        (   exists_file(Compilada), \+ compilada_recusada(Compilada)
        ->  load_files(Compilada, [])
        ;   load_files(Fonte, ['$qlf'(Compilada)])
        )
    ).

% Not a compiled form, or one of another version of Prolog: the check
% raises an error for it (and fails or succeeds for a good one).
compilada_recusada(Cache) :-
    catch(( '$qlf_info'(Cache, _, _, _, _, _), fail ), error(Erro, _), true),
    nonvar(Erro).
