% go.exe's own Prolog (module quorvella_go): loading the grammar while
% catching its errors and warnings with their lines, describing them in
% Portuguese, and the searches that the engine runs. The build embeds this
% file in go.exe (prolog_support.h); arvore/1, which prints one parse, is
% defined by go.exe in C++.
%
% To try it on its own, with a reading asserted by hand as go.exe would:
%   swipl analyser/quorvella_go.pl
%   ?- assertz((quorvella_go:arvore(A) :- print(A), nl)),
%      quorvella_go:carrega('build/work/gram_prim.pl', '', 10000000),
%      quorvella_go:prepara_fatos,
%      assertz(morfo(corro, correr, v, t(_, sg, 1, pri))),
%      quorvella_go:analisa([eu, corro], 10000000).
%   s(sn(pro(eu)),sv(v(corro)))

:- module(quorvella_go, []).
:- dynamic carregando/0, problema/3, limite/1, afirmado/1, da_cache/0.
:- multifile user:message_hook/3.

% While the grammar loads, its errors and warnings are recorded with their
% line instead of being printed.
user:message_hook(Termo, Tipo, Linhas) :-
    quorvella_go:carregando,
    ( Tipo == error ; Tipo == warning ), !,
    quorvella_go:registra(Termo, Tipo, Linhas).

% Cache is '' (no compiled form), or a file for the grammar's compiled form,
% named after the grammar's content: loaded from there when it is a valid
% compiled form of this Prolog, written there while the source loads when
% it is not. Only a grammar that loads without any problem is kept, since
% the compiled form does not repeat the warnings of its source.
carrega(Arquivo, Cache, Limite) :-
    retractall(problema(_, _, _)),
    retractall(limite(_)),
    retractall(da_cache),
    setup_call_cleanup(
        assertz(carregando),
        catch(call_with_inference_limit(carrega_de(Arquivo, Cache), Limite, R),
              E, registra(E, error, [])),
        retractall(carregando)),
    (   Cache \== '', \+ da_cache, ( problema(_, _, _) ; limite(_) ; R \== ! , R \== true )
    ->  catch(delete_file(Cache), _, true)
    ;   true
    ),
    (   R == inference_limit_exceeded -> throw(quorvella_limite(inferencias)) ; true ),
    (   limite(L) -> throw(quorvella_limite(L)) ; true ).

carrega_de(Arquivo, '') :- !,
    load_files(user:Arquivo, [encoding(iso_latin_1)]).
carrega_de(_, Cache) :-
    exists_file(Cache),
    \+ compilada_recusada(Cache), !,
    assertz(da_cache),
    load_files(user:Cache, []).
carrega_de(Arquivo, Cache) :-
    load_files(user:Arquivo, [encoding(iso_latin_1), '$qlf'(Cache)]).

veio_da_cache :- da_cache.

% The libraries that grammars call most (lists, distinct/2, maplist/N and
% what they use), loaded before the grammar from their compiled form in the
% cache directory, instead of being compiled from source the first time the
% grammar calls them. The compiled form is named after the Prolog version
% and the source file's size and time, and written while the source loads
% when it is missing. Only time is at stake: any failure here is ignored and
% the library is then loaded from source when first called, as before.
prepara_bibliotecas(Dir) :-
    prepara_bibliotecas(Dir, [error, lists, nb_set, solution_sequences, apply]).

% By hand: member/2 would itself load library(lists) from source.
prepara_bibliotecas(_, []).
prepara_bibliotecas(Dir, [B|Bs]) :-
    catch(prepara_biblioteca(Dir, B), _, true),
    prepara_bibliotecas(Dir, Bs).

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
linha(error(_, stream(_, L, _, _)), L) :- integer(L), !.
linha(_, L) :- source_location(_, L), !.
linha(_, 0).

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
descricao(discontiguous(PI, _), _, T) :- !,
    format(string(T), "as cláusulas de ~q não estão juntas", [PI]).
descricao(quorvella_arvore_ciclica, _, T) :- !,
    T = "uma análise devolveu uma árvore cíclica".
descricao(Termo, [], T) :-
    catch('$messages':translate_message(Termo, Linhas, []), _, fail),
    Linhas \== [], !,
    descricao(Termo, Linhas, T).
descricao(Termo, [], T) :- !,
    format(string(T), "exceção ~q", [Termo]).
descricao(_, Linhas, T) :-
    with_output_to(string(T), print_message_lines(current_output, '', Linhas)).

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

% problema(-Erro, -Linha, -Texto): the recorded problems in their order.
problema_registrado(Erro, Linha, Texto) :-
    problema(Tipo, Linha, Texto),
    (   Tipo == error -> Erro = 1 ; Erro = 0 ).

descreve(Excecao, Texto) :-
    descricao(Excecao, [], Texto).

define_inicial :-
    current_predicate(user:s/3).

prepara_fatos :-
    dynamic(user:morfo/4),
    dynamic(user:desconhecida/1).

conhece(Palavra) :-
    current_predicate(user:lexico/4),
    \+ \+ user:lexico(Palavra, _, _, _).

% The facts of one sentence are remembered, so that the next sentence
% analysed in the same engine starts without them.
afirma(Fato) :-
    assertz(user:Fato, Ref),
    assertz(afirmado(Ref)).

esquece_frase :-
    forall(retract(afirmado(Ref)), catch(erase(Ref), _, true)).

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
