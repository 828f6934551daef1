% Build step: compiles go.exe's own Prolog (quorvella_bibliotecas.pl, then
% quorvella_go.pl) together with the libraries that it and the grammars use
% most into one compiled form, which the build embeds in go.exe. A run then
% loads that one form after the engine starts, instead of looking up and
% loading each library and its own Prolog one by one. The libraries are
% those that quorvella_bibliotecas.pl lists as always loaded, in its order.
%
%   swipl --no-packs -f none compila_prolog.pl SAIDA.qlf BIBLIOTECAS.pl GO.pl

:- initialization(main, main).

main :-
    current_prolog_flag(argv, [Saida, Bibliotecas, Go]),
    load_files(Bibliotecas, [module(quorvella_bibliotecas)]),
    quorvella_bibliotecas:bibliotecas(sempre, Nomes),
    file_name_extension(Base, _, Saida),
    file_name_extension(Base, pl, Fonte),
    findall(library(N), member(N, Nomes), Libs),
    setup_call_cleanup(
        open(Fonte, write, S, [encoding(utf8)]),
        escreve_fonte(S, Libs, Bibliotecas, Go),
        close(S)),
    % A fresh process compiles it: nothing loaded here ends up in it.
    current_prolog_flag(executable, Swipl),
    format(atom(Objetivo), "qcompile(~q)", [Fonte]),
    process_create(Swipl, ['--no-packs', '-f', none, '-q', '-g', Objetivo, '-t', halt],
                   [process(Pid)]),
    process_wait(Pid, Estado),
    (   Estado == exit(0), exists_file(Saida)
    ->  true
    ;   format(user_error, "não foi possível compilar ~w (~q)~n", [Fonte, Estado]),
        halt(1)
    ).

% The libraries are loaded into a module of their own, as go.exe does when
% it loads them one by one: nothing is imported into user, where a grammar
% defines its predicates.
escreve_fonte(S, Libs, Bibliotecas, Go) :-
    format(S, ":- module(quorvella_prolog, []).~n", []),
    format(S, ":- load_files(~q, [qcompile(part)]).~n", [Libs]),
    format(S, ":- load_files(~q, [qcompile(part)]).~n", [[Bibliotecas, Go]]).
