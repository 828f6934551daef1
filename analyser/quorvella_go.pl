% go.exe's own Prolog (module quorvella_go): loading the grammar while
% catching its errors and warnings with their lines, describing them in
% Portuguese, and the searches that the engine runs. The build embeds this
% file in go.exe (prolog_support.h); arvore/1, which prints one parse, is
% defined by go.exe in C++.
%
% To try it on its own, with a reading asserted by hand as go.exe would:
%   swipl analyser/quorvella_go.pl
%   ?- assertz((quorvella_go:arvore(A) :- print(A), nl)),
%      open('build/work/gram_prim.pl', read, F, [encoding(iso_latin_1)]),
%      quorvella_go:prepara_carga,
%      quorvella_go:carrega(F, 'gram_prim.pl', 10000000, ''),
%      quorvella_go:prepara_fatos,
%      assertz(morfo(corro, correr, v, t(_, sg, 1, pri))),
%      quorvella_go:analisa([eu, corro], 10000000).
%   s(sn(pro(eu)),sv(v(corro)))

:- module(quorvella_go, []).
% Loaded now: nothing may be autoloaded while the grammar loads. This
% module's code and the grammars are compiled with library(apply_macros)
% loaded (maplist/N, forall/2 and the like expanded inline), whether or not
% the libraries come from the cache.
:- use_module(library(apply_macros), []).
:- use_module(library(lists), [member/2, memberchk/2, append/3, last/2]).
:- use_module(library(ordsets), [ord_subtract/3]).
:- use_module(library(occurs), [sub_term/2]).
:- dynamic carregando/1, problema/3, limite/1, afirmado/1.
:- multifile user:message_hook/3.

% While the grammar loads, its errors and warnings are recorded with their
% line instead of being printed.
user:message_hook(Termo, Tipo, Linhas) :-
    quorvella_go:carregando(_),
    ( Tipo == error ; Tipo == warning ), !,
    quorvella_go:registra(Termo, Tipo, Linhas).

% prepara_verificacao: before a grammar loads from source, what checks it
% (the hooks below are in place before it loads, as multifile clauses).
prepara_verificacao :-
    use_module(library(sandbox), []).

% prepara_carga: before the grammar loads, the predicates that are already
% there, which it may not redefine.
prepara_carga :-
    retractall(preexistente(_)),
    forall(( current_predicate(user:N/A), functor(C, N, A),
             \+ predicate_property(user:C, imported_from(_)) ),
           assertz(preexistente(N/A))).

% carrega(+Fluxo, +Nome, +Limite, +Compilada): loads the grammar from Fluxo,
% a stream over the very bytes that were read (Latin-1), under the name Nome
% and within Limite inferences; closes Fluxo. The grammar is loaded
% sandboxed: a directive runs only when library(sandbox) finds it safe;
% every clause is checked as it is read (verifica_termo/1) and every clause
% body once all are in (verifica_corpos/0), before anything of the grammar
% is called. Unless Compilada is '', the compiled form of what was loaded
% is written to the file Compilada as it loads (and importados/1 tells
% what the load imported).
carrega(Fluxo, Nome, Limite, Compilada) :-
    retractall(importado_antes(_)),
    (   Compilada == ''
    ->  Opcoes = []
    ;   Opcoes = ['$qlf'(Compilada)],
        importacoes(Antes),
        assertz(importado_antes(Antes))
    ),
    carrega_de(Fluxo, Nome, Limite, [stream(Fluxo), sandboxed(true)|Opcoes]),
    (   problema(error, _, _) -> true ; verifica_corpos ).

% carrega_compilada(+Fluxo, +Nome, +Limite, +Importados): loads the grammar
% from Fluxo, a stream over a compiled form that an earlier carrega/4 wrote
% for the same bytes, which passed every check then; then imports what that
% load had imported once it was checked (importados/1).
carrega_compilada(Fluxo, Nome, Limite, Importados) :-
    carrega_de(Fluxo, Nome, Limite, [stream(Fluxo), format(qlf)]),
    term_string(Lista, Importados),
    call_with_inference_limit(importa(Lista), Limite, R),
    (   R == inference_limit_exceeded -> throw(quorvella_limite(inferencias)) ; true ).

% importados(-Texto): what carrega/4 imported into any module. The checks
% go through the code that the grammar's bodies call, in the grammar and in
% the libraries, and so load and import what that code calls; a load from
% the compiled form does the same before anything of the grammar runs, so
% that nothing is loaded while it runs, as after a load from source.
importados(Texto) :-
    importado_antes(Antes),
    importacoes(Depois),
    ord_subtract(Depois, Antes, Novos),
    format(string(Texto), "~q", [Novos]).

:- dynamic importado_antes/1.

importacoes(Lista) :-
    findall(M:N/A-De, ( current_module(M), M \== system,
                        predicate_property(M:C, imported_from(De)),
                        functor(C, N, A) ), Lista0),
    sort(Lista0, Lista).

% Straight from the module that defines it when that is loaded (without
% the autoloader, which would first read the libraries' indexes); through
% the autoloader otherwise.
importa(Lista) :-
    forall(( member(M:N/A-De, Lista), atom(M), atom(N), integer(A), atom(De),
             current_module(M) ),
           catch(importa(M, N/A, De), _, true)).

% Whether a predicate is defined there, without trying to autoload it (as
% predicate_property/2 and current_predicate/2 do).
importa(M, N/A, De) :-
    functor(C, N, A),
    (   '$get_predicate_attribute'(M:C, defined, 1) -> true
    ;   current_module(De), '$get_predicate_attribute'(De:C, defined, 1)
    ->  @(import(De:N/A), M)
    ;   '$define_predicate'(M:C)
    ).

carrega_de(Fluxo, Nome, Limite, Opcoes) :-
    retractall(problema(_, _, _)),
    retractall(tabela(_, _)),
    retractall(tabelas_feitas),
    retractall(limite(_)),
    setup_call_cleanup(
        ( set_stream(Fluxo, record_position(true)),
          assertz(carregando(Fluxo)) ),
        catch(call_with_inference_limit(load_files(user:Nome, Opcoes), Limite, R),
              E, registra(E, error, [])),
        ( retractall(carregando(_)), close(Fluxo) )),
    (   R == inference_limit_exceeded -> throw(quorvella_limite(inferencias)) ; true ),
    (   limite(L) -> throw(quorvella_limite(L)) ; true ).

:- multifile system:term_expansion/2.
:- dynamic system:term_expansion/2.
system:term_expansion(Termo, _) :-
    quorvella_go:carregando(Fluxo),
    prolog_load_context(stream, Fluxo),     % not a library it loads
    quorvella_go:verifica_termo(Termo),
    fail.

% Beyond library(sandbox)'s list: writing terms to the standard output or
% error, which a grammar writer uses to follow a parse (go.exe's answer goes
% to its file, never through these streams).
:- multifile sandbox:safe_primitive/1, sandbox:safe_meta/2.
sandbox:safe_primitive(system:write(_)).
sandbox:safe_primitive(system:writeln(_)).
sandbox:safe_primitive(system:writeq(_)).
sandbox:safe_primitive(system:print(_)).
sandbox:safe_primitive(system:write_canonical(_)).
sandbox:safe_primitive(system:write_term(_, _)).
sandbox:safe_primitive(system:nl).
sandbox:safe_primitive(system:tab(_)).
sandbox:safe_primitive(system:write(S, _)) :- saida_padrao(S).
sandbox:safe_primitive(system:writeln(S, _)) :- saida_padrao(S).
sandbox:safe_primitive(system:writeq(S, _)) :- saida_padrao(S).
sandbox:safe_primitive(system:print(S, _)) :- saida_padrao(S).
sandbox:safe_primitive(system:write_term(S, _, _)) :- saida_padrao(S).
sandbox:safe_primitive(system:nl(S)) :- saida_padrao(S).
sandbox:safe_primitive(system:tab(S, _)) :- saida_padrao(S).
sandbox:safe_meta(system:format(S, F, A), [format(F, A)]) :- saida_padrao(S).

saida_padrao(S) :- atom(S), memberchk(S, [user_output, user_error]).

% A test of membership in a fixed list of words, memberchk(Lema, [dizer,
% afirmar, ...]), walks the list from its start at every call, and a
% grammar makes thousands of them per sentence. In the grammar's clauses
% such a test becomes a call of a table made at the grammar's end (so it
% is in the compiled form too). On four words or more: facts, one per word
% in the list's order, which the engine indexes by the word, and a clause
% that takes the first that matches, as memberchk/2 does, bound or not. On
% fewer, one clause that tries the words in order (X = a -> true ; X = b),
% cheaper than the call of memberchk/2 and of the builtin it calls. A
% grammar that defines a memberchk/2 of its own gets its own: the table's
% clause then calls it with the list.
:- multifile system:goal_expansion/2.
:- dynamic system:goal_expansion/2.
system:goal_expansion(memberchk(X, Lista), Tabela) :-
    quorvella_go:carregando(Fluxo),
    prolog_load_context(stream, Fluxo),
    \+ quorvella_go:tabelas_feitas,
    quorvella_go:tabela_da_lista(Lista, X, Tabela).

system:term_expansion(end_of_file, Clausulas) :-
    quorvella_go:carregando(Fluxo),
    prolog_load_context(stream, Fluxo),
    quorvella_go:clausulas_das_tabelas(Tabelas),
    Tabelas \== [],
    append(Tabelas, [end_of_file], Clausulas).

:- dynamic tabela/2, tabelas_feitas/0.

tabela_da_lista(Lista, X, Tabela) :-
    is_list(Lista),
    Lista = [_|_],
    forall(member(A, Lista), atom(A)),
    variant_sha1(Lista, Sha),
    sub_atom(Sha, 0, 16, _, Curto),
    atom_concat('quorvella tabela ', Curto, Nome),
    (   tabela(Nome, _) -> true ; assertz(tabela(Nome, Lista)) ),
    Tabela =.. [Nome, X].

clausulas_das_tabelas(Clausulas) :-
    assertz(tabelas_feitas),
    (   predicate_property(user:memberchk(_, _), implementation_module(user))
    ->  findall((Cabeca :- memberchk(X, Lista)),
                ( retract(tabela(Nome, Lista)), Cabeca =.. [Nome, X] ), Clausulas)
    ;   findall(Clausula, ( retract(tabela(Nome, Lista)),
                            atom_concat(Nome, ' fatos', Fatos),
                            clausula_da_tabela(Nome, Fatos, Lista, Clausula) ),
                Clausulas)
    ).

clausula_da_tabela(Nome, _, Lista, (Cabeca :- Escolha)) :-
    length(Lista, N), N < 4, !,
    Cabeca =.. [Nome, X],
    escolha(Lista, X, Escolha).
clausula_da_tabela(Nome, Fatos, _, (Cabeca :- Fato, !)) :-
    Cabeca =.. [Nome, X],
    Fato =.. [Fatos, X].
clausula_da_tabela(_, Fatos, Lista, Fato) :-
    member(A, Lista),
    Fato =.. [Fatos, A].

escolha([A], X, X = A) :- !.
escolha([A|As], X, (X = A -> true ; Resto)) :-
    escolha(As, X, Resto).

% A grammar may keep state of its own in global variables (the gap of a
% relative clause, say): writing one runs nothing. Names that begin with
% "$" belong to the system, and sandbox_last_error to library(sandbox).
:- multifile sandbox:safe_global_variable/1.
sandbox:safe_global_variable(Nome) :-
    atom(Nome),
    \+ sub_atom(Nome, 0, _, _, '$'),
    Nome \== sandbox_last_error.

% Each term as it is read, before it is compiled or run.
verifica_termo(Termo) :-
    var(Termo), !.
verifica_termo((:- Diretiva)) :- !,
    verifica_diretiva(Diretiva),
    verifica_afirmacoes(Diretiva).
verifica_termo((?- Diretiva)) :- !,
    verifica_termo((:- Diretiva)).
verifica_termo(Clausula) :-
    cabeca(Clausula, Cabeca),
    verifica_cabeca(Cabeca),
    verifica_afirmacoes(Clausula).

cabeca((C --> _), Cabeca) :- !,
    (   nonvar(C), C = (C0, _) -> true ; C0 = C ),
    (   callable(C0), C0 \= _:_
    ->  C0 =.. [Nome|Args], length(Args, N0), N is N0 + 2, functor(Cabeca, Nome, N)
    ;   Cabeca = C0
    ).
cabeca((C :- _), C) :- !.
cabeca(C, C).

verifica_cabeca(C) :- var(C), !.
verifica_cabeca(M:_) :- !,
    recusa(cabeca_de_outro_modulo(M)).
verifica_cabeca(C) :-
    callable(C),
    functor(C, N, A),
    preexistente(N/A), !,
    recusa(redefine_gancho(N/A)).
verifica_cabeca(_).

% Files other than the grammar itself (a library excepted) are not loaded.
verifica_diretiva(D) :- var(D), !.
verifica_diretiva((A, B)) :- !,
    verifica_diretiva(A),
    verifica_diretiva(B).
verifica_diretiva(D) :-
    carrega_arquivo(D, Arquivo),
    \+ ( nonvar(Arquivo), Arquivo = library(_) ), !,
    recusa(carrega_arquivo(Arquivo)).
verifica_diretiva(_).

carrega_arquivo(include(F), F).
carrega_arquivo(consult(F), F).
carrega_arquivo(ensure_loaded(F), F).
carrega_arquivo(use_module(F), F).
carrega_arquivo(use_module(F, _), F).
carrega_arquivo(load_files(F), F).
carrega_arquivo(load_files(F, _), F).
carrega_arquivo(reexport(F), F).
carrega_arquivo(reexport(F, _), F).
carrega_arquivo([F|_], F).

% The sandbox lets a grammar assert facts into its own module: not into the
% predicates that were there before it (hooks of the system among them).
verifica_afirmacoes(Termo) :-
    forall(( sub_term(T, Termo), nonvar(T), afirmacao(T, F), nonvar(F),
             F \= _:_, callable(F), functor(F, N, A), preexistente(N/A) ),
           recusa(redefine_gancho(N/A))).

afirmacao(assert(F), C) :- corpo_de(F, C).
afirmacao(asserta(F), C) :- corpo_de(F, C).
afirmacao(assertz(F), C) :- corpo_de(F, C).
afirmacao(asserta(F, _), C) :- corpo_de(F, C).
afirmacao(assertz(F, _), C) :- corpo_de(F, C).
afirmacao(retract(F), C) :- corpo_de(F, C).
afirmacao(retractall(F), F).

corpo_de(F, C) :- nonvar(F), F = (C :- _), !.
corpo_de(F, F).

recusa(Motivo) :-
    throw(error(quorvella_recusa(Motivo), _)).

% Every clause of the grammar, through library(sandbox): what a body can call
% is pure computation or the grammar's own predicates. A predicate called but
% defined nowhere is made dynamic for the check only, so that it still raises
% its existence error when the analysis calls it.
verifica_corpos :-
    findall(C, predicado_da_gramatica(C), Cabecas),
    (   Cabecas == [] -> true
    ;   conjuncao(Cabecas, Objetivo),
        setup_call_cleanup(
            true,
            verifica_seguro(Objetivo, 0),
            forall(retract(indefinido(PI)), abolish(user:PI)))
    ).

:- dynamic indefinido/1, preexistente/1.

predicado_da_gramatica(C) :-
    current_predicate(user:N/A),
    \+ preexistente(N/A),
    functor(C, N, A),
    \+ predicate_property(user:C, imported_from(_)),
    predicate_property(user:C, number_of_clauses(K)), K > 0.

conjuncao([C], C) :- !.
conjuncao([C|Cs], (C, R)) :- conjuncao(Cs, R).

verifica_seguro(Objetivo, Tentativas) :-
    catch(sandbox:safe_goal(user:Objetivo), E, true),
    (   var(E)
    ->  true
    ;   E = error(existence_error(procedure, Id), _),
        Tentativas < 1000,
        indicador(Id, N/A),
        functor(C, N, A),
        \+ predicate_property(user:C, defined)
    ->  dynamic(user:N/A),
        assertz(indefinido(N/A)),
        T1 is Tentativas + 1,
        verifica_seguro(Objetivo, T1)
    ;   registra_inseguro(E)
    ).

indicador(_:Id, PI) :- !, indicador(Id, PI).
indicador(N/A, N/A) :- !.
indicador(G, N/A) :- callable(G), functor(G, N, A).

% The refusal names what the grammar calls and the line of the clause that
% calls it.
registra_inseguro(error(Formal, sandbox(Culpado, Pais))) :-
    ( Formal = permission_error(_, _, _) ; Formal == instantiation_error ), !,
    chamada_da_gramatica(Formal, Culpado, Pais, Chamado, Chamador),
    linha_da_chamada(Chamador, Chamado, Linha),
    (   Formal = instantiation_error
    ->  Motivo = chamada_variavel
    ;   Motivo = chamada_proibida(Chamado)
    ),
    descricao(error(quorvella_recusa(Motivo), _), [], Texto),
    assertz(problema(error, Linha, Texto)).
registra_inseguro(E) :-
    registra(E, error, []).

% Pais runs from the culprit's caller outwards: the goals before the first
% predicate of the grammar are library code; the last of them is what the
% grammar itself calls.
chamada_da_gramatica(Formal, Culpado, Pais, Chamado, Chamador) :-
    (   Formal = permission_error(call, sandboxed, C0) -> Interno = C0 ; Interno = Culpado ),
    (   is_list(Pais) -> true ; Pais = [] ),
    append(Biblioteca, Resto, Pais),
    (   Resto = [P|_] -> da_gramatica(P) ; true ), !,
    (   last(Biblioteca, Visivel) -> true ; Visivel = Interno ),
    (   nonvar(Visivel), indicador(Visivel, Chamado) -> true ; Chamado = desconhecido ),
    (   Resto = [P1|_], indicador(P1, Chamador) -> true ; Chamador = nenhum ).

da_gramatica(G) :-
    nonvar(G), indicador(G, N/A), atom(N),
    functor(C, N, A),
    \+ preexistente(N/A),
    \+ predicate_property(user:C, imported_from(_)),
    predicate_property(user:C, number_of_clauses(K)), K > 0.

linha_da_chamada(N/A, Chamado, Linha) :-
    functor(C, N, A),
    clause(user:C, Corpo, Ref),
    (   Chamado = NC/AC, atom(NC)
    ->  sub_term(G, Corpo), callable(G), functor(G, NC, AC)
    ;   true
    ),
    clause_property(Ref, line_count(Linha)), !.
linha_da_chamada(_, _, 0).

% A limit met inside a directive reaches us as a message: keep it as such.
registra(Termo, _, _) :-
    limite_em(Termo, Limite), !,
    (   limite(_) -> true ; assertz(limite(Limite)) ).
registra(goal_failed(directive, _), warning, _) :-
    source_location(_, Linha),
    problema(error, Linha, _), !.          % the error itself is recorded
registra(Termo, Tipo, Linhas) :-
    linha(Termo, Linha),
    descricao(Termo, Linhas, Texto),
    assertz(problema(Tipo, Linha, Texto)).

limite_em(T, tempo) :- contem(T, quorvella_tempo_esgotado), !.
limite_em(T, L) :- nonvar(T), T = quorvella_limite(L), !.
limite_em(T, pilha) :- nonvar(T), T = error(E, _), nonvar(E), E = resource_error(_).

contem(T, X) :- T == X, !.
contem(T, X) :- compound(T), arg(_, T, A), contem(A, X), !.

linha(error(_, file(_, L, _, _)), L) :- integer(L), !.
linha(initialization_error(_, _, _:L), L) :- integer(L), !.
linha(error(_, stream(_, L, _, _)), L) :- integer(L), !.
linha(_, L) :- source_location(_, L), !.
linha(_, 0).

descricao(error(quorvella_recusa(Motivo), _), _, T) :- !,
    recusa_texto(Motivo, T).
descricao(error(permission_error(call, sandboxed, G), Contexto), _, T) :- !,
    (   nonvar(Contexto), Contexto = sandbox(Culpado, Pais)
    ->  chamada_da_gramatica(permission_error(call, sandboxed, G), Culpado, Pais, PI, _)
    ;   nonvar(G), indicador(G, PI) -> true
    ;   PI = desconhecido
    ),
    recusa_texto(chamada_proibida(PI), T).
descricao(initialization_error(_, E, _), Linhas, T) :- !,
    descricao(E, Linhas, T).
descricao(error(permission_error(execute, sandboxed_directive, D), _), _, T) :- !,
    format(string(T), "a diretiva ~q não é permitida numa gramática", [D]).
descricao(error(permission_error(directive, sandboxed, D), _), _, T) :- !,
    format(string(T), "a diretiva ~q não é permitida numa gramática", [D]).
descricao(error(instantiation_error, sandbox(_, _)), _, T) :- !,
    recusa_texto(chamada_variavel, T).
descricao(error(syntax_error(E), _), _, T) :- !,
    sintaxe(E, D),
    format(string(T), "erro de sintaxe: ~w", [D]).
descricao(error(permission_error(modify, static_procedure, PI), _), _, T) :- !,
    format(string(T), "o predicado ~q é do sistema e não pode ser redefinido", [PI]).
descricao(error(permission_error(Acao, Tipo, Coisa), _), _, T) :- !,
    format(string(T), "operação não permitida: ~w ~w ~q", [Acao, Tipo, Coisa]).
descricao(error(existence_error(procedure, PI), _), _, T) :- !,
    format(string(T), "o predicado ~q não está definido", [PI]).
descricao(error(instantiation_error, _), _, T) :- !,
    T = "argumentos insuficientemente instanciados".
descricao(error(type_error(Tipo, Valor), _), _, T) :- !,
    format(string(T), "esperava ~w e encontrou ~q", [Tipo, Valor]).
descricao(goal_failed(directive, _:G), _, T) :- !,
    format(string(T), "a diretiva ~q falhou", [G]).
descricao(singletons(_, Nomes), _, T) :- !,
    atomic_list_concat(Nomes, ' ', N),
    format(string(T), "variável que aparece uma só vez: ~w", [N]).
descricao(compiler_warnings(_, Avisos), Linhas, T) :- !,
    (   member(_-[_, Opcoes], Linhas), is_list(Opcoes),
        memberchk(variable_names(Nomes), Opcoes)
    ->  true
    ;   Nomes = []
    ),
    findall(D, ( member(A, Avisos), aviso_do_compilador(A, Nomes, D) ), Ds),
    atomic_list_concat(Ds, '; ', T).
descricao(discontiguous(PI, _), _, T) :- !,
    format(string(T), "as cláusulas de ~q não estão juntas", [PI]).
descricao(quorvella_arvore_ciclica, _, T) :- !,
    T = "uma análise devolveu uma árvore cíclica".
descricao('$aborted', _, T) :- !,
    T = "a execução foi interrompida (abort/0)".
descricao(unwind(abort), _, T) :- !,
    T = "a execução foi interrompida (abort/0)".
descricao(error(existence_error(Tipo, Coisa), _), _, T) :- !,
    format(string(T), "não existe ~w ~q", [Tipo, Coisa]).
descricao(error(representation_error(R), _), _, T) :- !,
    format(string(T), "valor fora do que se pode representar: ~w", [R]).
descricao(error(evaluation_error(zero_divisor), _), _, T) :- !,
    T = "divisão por zero".
descricao(error(evaluation_error(E), _), _, T) :- !,
    format(string(T), "erro de cálculo: ~w", [E]).
descricao(error(domain_error(Dominio, Valor), _), _, T) :- !,
    format(string(T), "esperava um valor do domínio ~w e encontrou ~q", [Dominio, Valor]).
descricao(error(resource_error(R), _), _, T) :- !,
    format(string(T), "faltou o recurso ~w", [R]).
descricao(error(Formal, _), _, T) :- !,
    format(string(T), "erro ~q", [Formal]).
descricao(Termo, _, T) :-
    format(string(T), "exceção ~q", [Termo]).

recusa_texto(chamada_proibida(PI), T) :- !,
    format(string(T), "a gramática chama ~q e isso não é permitido: uma gramática só pode \c
                       fazer computação pura com os seus próprios predicados (sem arquivos \c
                       nem programas nem rede)", [PI]).
recusa_texto(chamada_variavel, T) :- !,
    T = "a gramática chama um objetivo que só se conhece durante a análise (uma variável) \c
         e isso não é permitido numa gramática".
recusa_texto(cabeca_de_outro_modulo(M), T) :- !,
    format(string(T), "uma gramática só define predicados seus e não do módulo ~q", [M]).
recusa_texto(redefine_gancho(PI), T) :- !,
    format(string(T), "o predicado ~q pertence ao sistema e uma gramática não pode \c
                       acrescentar-lhe cláusulas", [PI]).
recusa_texto(carrega_arquivo(F), T) :- !,
    format(string(T), "uma gramática não carrega outros arquivos (~q)", [F]).

sintaxe(operator_expected, "operador esperado") :- !.
sintaxe(operator_clash, "conflito de operadores") :- !.
sintaxe(operator_balance, "operadores desequilibrados") :- !.
sintaxe(cannot_start_term, "termo inválido") :- !.
sintaxe(end_of_clause, "fim de cláusula inesperado") :- !.
sintaxe(end_of_clause_expected, "esperava o fim da cláusula") :- !.
sintaxe(end_of_file, "o arquivo termina dentro de uma cláusula") :- !.
sintaxe(end_of_file_in_quoted(_), "o arquivo termina dentro de aspas") :- !.
sintaxe(illegal_number, "número inválido") :- !.
sintaxe(illegal_character, "caractere inválido") :- !.
sintaxe(undefined_char_escape(C), D) :- !,
    format(string(D), "sequência de escape desconhecida ~w", [C]).
sintaxe(E, D) :-
    format(string(D), "~w", [E]).

% The tests the compiler finds always true or always false, with the
% clause's variable names (Nomes, Name = Var); a variable without a name
% shows as _.
aviso_do_compilador(Aviso, Nomes, T) :-
    copy_term(Aviso-Nomes, Copia-NomesDaCopia),
    nomeia(NomesDaCopia),
    term_variables(Copia, Anonimas),
    maplist(=('$VAR'('_')), Anonimas),
    (   teste_constante(Aviso, Copia, Teste, Valor)
    ->  format(string(T), "o teste ~W é sempre ~w",
               [Teste, [numbervars(true), quoted(true)], Valor])
    ;   format(string(T), "aviso do compilador: ~W",
               [Copia, [numbervars(true), quoted(true)]])
    ).

nomeia([]).
nomeia([Nome = Var|Nomes]) :-
    ignore(Var = '$VAR'(Nome)),
    nomeia(Nomes).

% teste_constante(+Aviso, +Escrito, -Teste, -Valor): Aviso as the compiler
% gave it (its variables tell whether the two sides are the same), Escrito
% the same with the names to write.
teste_constante(eq_vv(A, B), eq_vv(EA, EB), EA == EB, V) :-
    (   A == B -> V = verdadeiro ; V = falso ).
teste_constante(eq_singleton(_, _), eq_singleton(EA, EB), EA == EB, falso).
teste_constante(neq_vv(A, B), neq_vv(EA, EB), EA \== EB, V) :-
    (   A \== B -> V = verdadeiro ; V = falso ).
teste_constante(neq_singleton(_, _), neq_singleton(EA, EB), EA \== EB, verdadeiro).

% problema(-Erro, -Linha, -Texto): the recorded problems in their order.
problema_registrado(Erro, Linha, Texto) :-
    problema(Tipo, Linha, Texto),
    (   Tipo == error -> Erro = 1 ; Erro = 0 ).

descreve(Excecao, Texto) :-
    descricao(Excecao, [], Texto).

define_inicial :-
    current_predicate(user:s/3).

prepara_fatos :-
    retractall(com_clausulas(_)),
    forall(fato_da_frase(F),
           ( functor(F, Nome, A),
             dynamic(user:Nome/A),
             (   predicate_property(user:F, number_of_clauses(N)), N > 0
             ->  assertz(com_clausulas(Nome/A))
             ;   true
             ) )).

:- dynamic com_clausulas/1.

fato_da_frase(morfo(_, _, _, _)).
fato_da_frase(desconhecida(_)).
fato_da_frase(enclise(_, _, _)).

conhece(Palavra) :-
    current_predicate(user:lexico/4),
    \+ \+ user:lexico(Palavra, _, _, _).

% The facts of one sentence are forgotten before the next sentence analysed
% in the same engine. A predicate without clauses of the grammar's own is
% emptied whole; one with clauses of its own loses just the facts asserted
% here, by their references. Erasing by reference leaves the references for
% the atom collector, which runs over every atom, so it is kept to where it
% is needed.
afirma(Fato) :-
    functor(Fato, Nome, A),
    (   com_clausulas(Nome/A)
    ->  assertz(user:Fato, Ref),
        assertz(afirmado(Ref))
    ;   assertz(user:Fato)
    ).

esquece_frase :-
    forall(retract(afirmado(Ref)), catch(erase(Ref), _, true)),
    forall(( fato_da_frase(F), functor(F, Nome, A), \+ com_clausulas(Nome/A) ),
           retractall(user:F)).

analisa(Palavras, Limite) :-
    call_with_inference_limit(
        catch(forall(user:s(Arvore, Palavras, []), arvore(Arvore)), quorvella_basta, true),
        Limite, R),
    (   R == inference_limit_exceeded -> throw(quorvella_limite(inferencias)) ; true ).

% The words can begin a sentence when some attempt consumes them all and then
% touches the rest of the list, frozen here, to look for more words or to
% end the sentence.
pode_comecar(Prefixo, Limite) :-
    call_with_inference_limit(pode_comecar(Prefixo), Limite, R),
    (   R == inference_limit_exceeded -> throw(quorvella_limite(inferencias)) ; true ).

pode_comecar(Prefixo) :-
    junta(Prefixo, Resto, Lista),
    freeze(Resto, throw(quorvella_mais_palavras)),
    catch(( user:s(_, Lista, []), fail ), quorvella_mais_palavras, true).

junta([], L, L).
junta([X|Xs], L, [X|Ys]) :- junta(Xs, L, Ys).
